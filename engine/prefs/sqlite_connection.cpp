/*
 * Owns one SQLite handle from opening to closing and turns result codes into exceptions that carry
 * the path. The constructor either leaves a usable handle or throws; queries then go through a
 * SqliteStatement built on that handle.
 */
#include "engine/prefs/sqlite_connection.h"

#include "engine/prefs/sqlite_error.h"
#include "engine/prefs/sqlite_memory.h"
#include "engine/prefs/sqlite_statement.h"

#include <sqlite3.h>

namespace engine {

namespace {

int OpenFlags(SqliteOpenMode mode) {
    switch (mode) {
        case SqliteOpenMode::ReadOnly:
            return SQLITE_OPEN_READONLY;
        case SqliteOpenMode::ReadWrite:
            return SQLITE_OPEN_READWRITE;
        case SqliteOpenMode::ReadWriteCreate:
            return SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    }
    return SQLITE_OPEN_READONLY;
}

}  // namespace

SqliteConnection::SqliteConnection(const std::string& path, SqliteOpenMode mode, int busyTimeoutMs)
    : m_Path(path) {
    // Must come before the first open: opening initialises SQLite, after which it refuses a new
    // allocator.
    SqliteMemory::Install();
    // NOMUTEX leaves the connection without a lock of its own, so two threads must not use it at
    // the same time.
    const int flags = OpenFlags(mode) | SQLITE_OPEN_NOMUTEX;
    const int rc = sqlite3_open_v2(path.c_str(), &m_Db, flags, nullptr);
    if (rc != SQLITE_OK) {
        // A failed open usually still yields a handle, which holds the message and must be closed
        // here, since the destructor does not run when a constructor throws.
        const std::string message = m_Db ? sqlite3_errmsg(m_Db) : sqlite3_errstr(rc);
        sqlite3_close(m_Db);
        m_Db = nullptr;
        throw SqliteError(rc, "'" + path + "': cannot open: " + message);
    }
    sqlite3_extended_result_codes(m_Db, 1);
    sqlite3_busy_timeout(m_Db, busyTimeoutMs);
}

// Statements on this connection must be destroyed first: sqlite3_close refuses while one is still
// open.
SqliteConnection::~SqliteConnection() { sqlite3_close(m_Db); }

void SqliteConnection::Execute(const std::string& sql) {
    char* error = nullptr;
    const int rc = sqlite3_exec(m_Db, sql.c_str(), nullptr, nullptr, &error);
    if (rc != SQLITE_OK) {
        // Copied before sqlite3_free releases the text.
        const std::string message = error ? error : sqlite3_errstr(rc);
        sqlite3_free(error);
        throw SqliteError(rc, "'" + m_Path + "': " + message + " (in \"" + sql + "\")");
    }
}

std::string SqliteConnection::QueryText(const std::string& sql) {
    SqliteStatement statement(*this, sql);
    return statement.Step() ? statement.ColumnText(0) : std::string();
}

void SqliteConnection::Fail(int code, const std::string& what) const {
    throw SqliteError(code, "'" + m_Path + "': " + what + ": " + sqlite3_errmsg(m_Db));
}

}  // namespace engine
