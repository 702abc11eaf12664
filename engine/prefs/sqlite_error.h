#pragma once

#include <stdexcept>
#include <string>

namespace engine {

// A failed SQLite call: the message names the file and SQLite's own explanation.
class SqliteError : public std::runtime_error {
public:
    SqliteError(int code, const std::string& message);

    // SQLite's primary result code.
    int Code() const { return m_Code; }
    // True when the file is not a database or its content is damaged, as opposed
    // to a passing trouble such as a lock, a permission or a full disk.
    bool Damaged() const;

private:
    int m_Code;
};

}  // namespace engine
