#pragma once

#include <string>

struct sqlite3;

namespace engine {

enum class SqliteOpenMode { ReadOnly, ReadWrite, ReadWriteCreate };

// One open SQLite database file. Failures throw SqliteError naming the file.
class SqliteConnection {
public:
    // Opens the file; waits up to busyTimeoutMs for other writers.
    SqliteConnection(const std::string& path, SqliteOpenMode mode, int busyTimeoutMs = 2000);
    ~SqliteConnection();
    SqliteConnection(const SqliteConnection&) = delete;
    SqliteConnection& operator=(const SqliteConnection&) = delete;

    // Runs statements that take no parameters (pragmas, schema, transaction control).
    void Execute(const std::string& sql);
    // First column of the first row of a parameterless query, as text ("" when no row).
    std::string QueryText(const std::string& sql);

    const std::string& Path() const { return m_Path; }
    sqlite3* Handle() const { return m_Db; }
    // Throws the SqliteError for result code `code` with this connection's message.
    [[noreturn]] void Fail(int code, const std::string& what) const;

private:
    std::string m_Path;
    sqlite3* m_Db = nullptr;
};

}  // namespace engine
