/*
 * Keeps only the low byte of a result code, so an extended code such as SQLITE_CORRUPT_VTAB (267)
 * counts as SQLITE_CORRUPT (11).
 */
#include "engine/prefs/sqlite_error.h"

#include <sqlite3.h>

namespace engine {

SqliteError::SqliteError(int code, const std::string& message)
    : std::runtime_error(message), m_Code(code & 0xff) {}

bool SqliteError::Damaged() const { return m_Code == SQLITE_CORRUPT || m_Code == SQLITE_NOTADB; }

}  // namespace engine
