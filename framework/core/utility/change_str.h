#pragma once

namespace Loomkit {

// "No change" or a new value, returned by code that may leave a setting as it is.
template <class T>
struct ChangeStr {
    bool IsChange = false;
    T Value{};

    static ChangeStr CantChangeStr() { return ChangeStr{}; }
    static ChangeStr Change(T value) { return ChangeStr{true, value}; }
};

}  // namespace Loomkit
