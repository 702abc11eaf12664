#pragma once

#include <memory>

namespace Kivrano {

// One instance of T, made with its default constructor on first access.
template <class T>
class Singleton {
public:
    static T& Instance() {
        if (!s_Instance) s_Instance = std::make_unique<T>();
        return *s_Instance;
    }
    static bool HasInstance() { return s_Instance != nullptr; }
    // Ends the instance (the end of a run, tests); the next access makes a new one.
    static void DestroyInstance() { s_Instance.reset(); }

protected:
    Singleton() = default;

private:
    static inline std::unique_ptr<T> s_Instance;
};

}  // namespace Kivrano
