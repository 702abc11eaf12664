#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

// What a routine waits for after each co_yield.
struct WaitForSeconds {
    float seconds;  // scaled game time: nothing passes while the time scale is 0
};
struct WaitForSecondsRealtime {
    float seconds;  // unscaled time
};
struct WaitUntil {
    std::function<bool()> predicate;
};
struct WaitWhile {
    std::function<bool()> predicate;
};
struct WaitForEndOfFrame {};
struct NextFrame {};

// A started routine, as given by Behaviour::StartRoutine; waiting on it (co_yield handle)
// resumes once it has finished.
struct RoutineHandle {
    int id = 0;
    bool IsRunning() const;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(RoutineHandle a, RoutineHandle b) { return a.id == b.id; }
};

// A routine: a coroutine that resumes over frames. Write it as a function returning Routine
// that co_yields what it waits for:
//   co_yield nullptr;                      // (or NextFrame{}) the next frame
//   co_yield WaitForSeconds{1.5f};         // scaled seconds
//   co_yield WaitForSecondsRealtime{1};    // unscaled seconds
//   co_yield WaitUntil{[&] { return ready; }};
//   co_yield WaitForEndOfFrame{};          // this frame's end, before destroys
//   co_yield handle;                       // another routine finishing
//   co_yield Other();                      // a nested routine, run to its end
// Nothing runs until Behaviour::StartRoutine starts it.
class Routine {
public:
    struct Wait {
        enum class Kind { NextFrame, Seconds, Realtime, Until, While, EndOfFrame, Handle, Nested };
        Kind kind = Kind::NextFrame;
        float seconds = 0.0f;
        std::function<bool()> predicate;
        int routineId = 0;
        std::coroutine_handle<> nested;  // owned by the scheduler once yielded
    };

    struct promise_type {
        Wait wait;
        std::exception_ptr error;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        std::suspend_always yield_value(std::nullptr_t) { return Set(Wait::Kind::NextFrame); }
        std::suspend_always yield_value(NextFrame) { return Set(Wait::Kind::NextFrame); }
        std::suspend_always yield_value(WaitForEndOfFrame) { return Set(Wait::Kind::EndOfFrame); }
        std::suspend_always yield_value(WaitForSeconds w) {
            Set(Wait::Kind::Seconds);
            wait.seconds = w.seconds;
            return {};
        }
        std::suspend_always yield_value(WaitForSecondsRealtime w) {
            Set(Wait::Kind::Realtime);
            wait.seconds = w.seconds;
            return {};
        }
        std::suspend_always yield_value(WaitUntil w) {
            Set(Wait::Kind::Until);
            wait.predicate = std::move(w.predicate);
            return {};
        }
        std::suspend_always yield_value(WaitWhile w) {
            Set(Wait::Kind::While);
            wait.predicate = std::move(w.predicate);
            return {};
        }
        std::suspend_always yield_value(RoutineHandle handle) {
            Set(Wait::Kind::Handle);
            wait.routineId = handle.id;
            return {};
        }
        std::suspend_always yield_value(Routine&& nested) {
            Set(Wait::Kind::Nested);
            wait.nested = nested.Release();
            return {};
        }

    private:
        std::suspend_always Set(Wait::Kind kind) {
            wait = Wait{};
            wait.kind = kind;
            return {};
        }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : m_Handle(std::exchange(other.m_Handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            m_Handle = std::exchange(other.m_Handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool Valid() const { return static_cast<bool>(m_Handle); }
    std::coroutine_handle<promise_type> Release() { return std::exchange(m_Handle, {}); }

private:
    explicit Routine(std::coroutine_handle<promise_type> handle) : m_Handle(handle) {}
    void Reset() {
        if (m_Handle) m_Handle.destroy();
        m_Handle = {};
    }

    std::coroutine_handle<promise_type> m_Handle;
};

}  // namespace engine
