#pragma once

#include <stdexcept>
#include <string>

namespace engine {

// A save file that the preference store cannot use; the message names the file.
class PrefStoreError : public std::runtime_error {
public:
    PrefStoreError(const std::string& message, bool damaged)
        : std::runtime_error(message), m_Damaged(damaged) {}

    // True when the file is not a sound preference store (as opposed to locked, unreadable, ...).
    bool Damaged() const { return m_Damaged; }

private:
    bool m_Damaged;
};

}  // namespace engine
