#pragma once

#include <cstdint>
#include <string>
#include <string_view>

struct sqlite3_stmt;

namespace engine {

class SqliteConnection;

enum class SqliteColumnType { Integer, Real, Text, Blob, Null };

// A prepared statement; values always go in through bound parameters (1-based).
class SqliteStatement {
public:
    SqliteStatement(SqliteConnection& connection, std::string_view sql);
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    SqliteStatement& BindInt64(int index, std::int64_t value);
    SqliteStatement& BindDouble(int index, double value);
    SqliteStatement& BindText(int index, std::string_view value);
    // Binds without a copy: the text must stay as it is until the statement is reset.
    SqliteStatement& BindBorrowedText(int index, std::string_view value);

    // Advances to the next row: true when a row is ready, false when done.
    bool Step();
    // Steps to the end, then resets for the next use.
    void Run();
    // Makes the statement ready to run again and clears its bindings.
    void Reset();

    SqliteColumnType ColumnType(int column) const;
    std::int64_t ColumnInt64(int column) const;
    double ColumnDouble(int column) const;
    std::string ColumnText(int column) const;

private:
    void Check(int rc, const char* what) const;

    SqliteConnection& m_Connection;
    sqlite3_stmt* m_Statement = nullptr;
};

}  // namespace engine
