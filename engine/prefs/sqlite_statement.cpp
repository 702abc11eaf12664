/*
 * Wraps one prepared statement through its cycle of binding, stepping, reading columns and
 * resetting. Failures go to the connection's Fail, which throws with SQLite's message, so the
 * connection must outlive the statement. After stepping, a statement has to be reset before new
 * values can be bound.
 */
#include "engine/prefs/sqlite_statement.h"

#include "engine/prefs/sqlite_connection.h"

#include <sqlite3.h>

namespace engine {

SqliteStatement::SqliteStatement(SqliteConnection& connection, std::string_view sql)
    : m_Connection(connection) {
    // The length is passed along, so the view needs no terminating zero. Only the first statement
    // in the text is compiled.
    const int rc = sqlite3_prepare_v2(connection.Handle(), sql.data(), static_cast<int>(sql.size()),
                                      &m_Statement, nullptr);
    // Nothing leaks when this throws: sqlite3_prepare_v2 leaves the pointer null on failure.
    if (rc != SQLITE_OK) connection.Fail(rc, "cannot prepare \"" + std::string(sql) + "\"");
}

SqliteStatement::~SqliteStatement() { sqlite3_finalize(m_Statement); }

void SqliteStatement::Check(int rc, const char* what) const {
    if (rc != SQLITE_OK) m_Connection.Fail(rc, what);
}

SqliteStatement& SqliteStatement::BindInt64(int index, std::int64_t value) {
    Check(sqlite3_bind_int64(m_Statement, index, value), "cannot bind an integer");
    return *this;
}

SqliteStatement& SqliteStatement::BindDouble(int index, double value) {
    Check(sqlite3_bind_double(m_Statement, index, value), "cannot bind a number");
    return *this;
}

SqliteStatement& SqliteStatement::BindText(int index, std::string_view value) {
    // SQLITE_TRANSIENT makes SQLite copy the text before returning, so the caller's buffer may go
    // away at once.
    Check(sqlite3_bind_text64(m_Statement, index, value.data(), value.size(), SQLITE_TRANSIENT,
                              SQLITE_UTF8),
          "cannot bind a text");
    return *this;
}

SqliteStatement& SqliteStatement::BindBorrowedText(int index, std::string_view value) {
    // SQLITE_STATIC makes SQLite keep the caller's pointer; Reset drops it by clearing the
    // bindings.
    Check(sqlite3_bind_text64(m_Statement, index, value.data(), value.size(), SQLITE_STATIC,
                              SQLITE_UTF8),
          "cannot bind a text");
    return *this;
}

bool SqliteStatement::Step() {
    const int rc = sqlite3_step(m_Statement);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    // Reset so that a failed statement can be used again after the caller recovers.
    sqlite3_reset(m_Statement);
    // The reset keeps the connection's error message, which Fail reads, and also the bindings, so
    // borrowed text is still referenced until Reset.
    m_Connection.Fail(rc, "cannot run \"" + std::string(sqlite3_sql(m_Statement)) + "\"");
}

void SqliteStatement::Run() {
    // Rows are discarded. If a step throws, the Reset below is skipped and the bindings remain.
    while (Step()) {}
    Reset();
}

void SqliteStatement::Reset() {
    sqlite3_reset(m_Statement);
    // Needed separately because sqlite3_reset keeps bound values; a parameter left unbound next
    // time is then NULL, not a leftover.
    sqlite3_clear_bindings(m_Statement);
}

SqliteColumnType SqliteStatement::ColumnType(int column) const {
    // Ask for the type before reading the value: a converting read such as ColumnText on a number
    // leaves it undefined.
    switch (sqlite3_column_type(m_Statement, column)) {
        case SQLITE_INTEGER:
            return SqliteColumnType::Integer;
        case SQLITE_FLOAT:
            return SqliteColumnType::Real;
        case SQLITE_TEXT:
            return SqliteColumnType::Text;
        case SQLITE_BLOB:
            return SqliteColumnType::Blob;
        default:
            return SqliteColumnType::Null;
    }
}

std::int64_t SqliteStatement::ColumnInt64(int column) const {
    return sqlite3_column_int64(m_Statement, column);
}

double SqliteStatement::ColumnDouble(int column) const {
    return sqlite3_column_double(m_Statement, column);
}

std::string SqliteStatement::ColumnText(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_Statement, column));
    // Must follow sqlite3_column_text, which may convert the value; the count is then that of the
    // UTF-8 text. Using it keeps embedded zeros.
    const int size = sqlite3_column_bytes(m_Statement, column);
    return text ? std::string(text, static_cast<std::size_t>(size)) : std::string();
}

}  // namespace engine
