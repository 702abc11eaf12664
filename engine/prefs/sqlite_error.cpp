#include "engine/prefs/sqlite_error.h"

#include <sqlite3.h>

namespace engine {

SqliteError::SqliteError(int code, const std::string& message)
    : std::runtime_error(message), code_(code & 0xff) {}

bool SqliteError::Damaged() const { return code_ == SQLITE_CORRUPT || code_ == SQLITE_NOTADB; }

}  // namespace engine
