/*
 * Drives coroutines and timed callbacks from one shared static state. Start wraps a coroutine in a
 * Record and resumes it to its first wait; TakeWait copies that wait from the promise into the
 * record, and Pass later resumes the records whose wait is over. RunFrame runs delayed calls first
 * and then the routines that are due, while RunEndOfFrame resumes those waiting for the frame's
 * end. Ending a routine only marks its record, and Pass erases marked records once no coroutine
 * body is on the stack.
 */
#include "engine/routine/routine_scheduler.h"

#include "engine/core/behaviour.h"
#include "engine/core/logger.h"
#include "engine/time/time.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
namespace {

using Handle = std::coroutine_handle<Routine::promise_type>;
using Kind = Routine::Wait::Kind;

// Frame times add up in float: a wait due "now" must not slip a frame on rounding.
constexpr double kSlack = 1e-5;

// One started routine, which owns its coroutine frame until Finish or Resume destroys it. Records
// sit behind unique_ptr so a Record& stays valid when the list grows during a resume.
struct Record {
    int id = 0;
    const Behaviour* owner = nullptr;
    Handle coroutine;
    Kind kind = Kind::NextFrame;
    int sinceFrame = 0;
    double until = 0.0;
    std::function<bool()> predicate;
    int awaited = 0;  // routine id waited for
    int parent = 0;   // a nested routine ends with its parent
    bool running = false;
    bool finished = false;
};

struct DelayedCall {
    const Behaviour* owner;
    std::function<void()> call;
    double due;
    float repeatRate;
    bool cancelled = false;
};

struct SchedulerState {
    std::vector<std::unique_ptr<Record>> records;
    std::vector<DelayedCall> calls;
    std::vector<DelayedCall> dueCalls;
    int nextId = 0;
    int passDepth = 0;
    bool holes = false;
    std::function<void(const std::string&)> onError;
};

SchedulerState& TheScheduler() {
    static SchedulerState state;
    return state;
}

Record* Find(int id) {
    if (id == 0) return nullptr;
    for (auto& r : TheScheduler().records)
        if (r->id == id && !r->finished) return r.get();
    return nullptr;
}

void Finish(Record& record);

void FinishChildren(int parentId) {
    for (auto& r : TheScheduler().records)
        if (r->parent == parentId && !r->finished) Finish(*r);
}

// Marks the record first, so a repeated call returns at once, then ends the nested routines. A
// routine that stops itself is still running here, so its frame is left for Resume to destroy.
void Finish(Record& record) {
    if (record.finished) return;
    record.finished = true;
    TheScheduler().holes = true;
    FinishChildren(record.id);
    if (!record.running && record.coroutine) {
        record.coroutine.destroy();
        record.coroutine = {};
    }
    record.predicate = nullptr;
}

std::string OwnerName(const Record& record) {
    return record.owner ? record.owner->Name() : std::string("?");
}

Record& Add(const Behaviour& owner, Handle coroutine, int parent) {
    SchedulerState& s = TheScheduler();
    if (s.records.capacity() == 0) s.records.reserve(256);
    auto record = std::make_unique<Record>();
    record->id = ++s.nextId;
    record->owner = &owner;
    record->coroutine = coroutine;
    record->parent = parent;
    s.records.push_back(std::move(record));
    return *s.records.back();
}

void Resume(Record& record);

// Reads what the routine now waits for; a nested routine starts at once.
void TakeWait(Record& record) {
    Routine::Wait& wait = record.coroutine.promise().wait;
    record.kind = wait.kind;
    record.sinceFrame = Time::FrameCount();
    record.predicate = std::move(wait.predicate);
    record.awaited = wait.routineId;
    // Waiting 1.5 s at time 10 gives until 11.5, which Due accepts from 11.49999 on, but not in
    // the frame where the wait began.
    if (wait.kind == Kind::Seconds) record.until = Time::TimeSinceStart() + wait.seconds;
    if (wait.kind == Kind::Realtime) record.until = Time::UnscaledTime() + wait.seconds;
    if (wait.kind == Kind::Nested) {
        // The child's record takes over the frame released by the yielded Routine, and the parent
        // then waits for the child's id.
        const Handle nested = Handle::from_address(wait.nested.address());
        wait.nested = {};
        Record& child = Add(*record.owner, nested, record.id);
        record.awaited = child.id;
        Resume(child);
    }
}

void Resume(Record& record) {
    ++TheScheduler().passDepth;
    record.running = true;
    record.coroutine.resume();
    record.running = false;
    --TheScheduler().passDepth;
    // Finish could not destroy a running frame, so it happens here, after resume has returned.
    if (record.finished) {  // stopped from inside itself
        record.coroutine.destroy();
        record.coroutine = {};
        return;
    }
    if (std::exception_ptr error = record.coroutine.promise().error) {
        std::string message = "Routine on '" + OwnerName(record) + "' ended by an exception";
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) { message += std::string(": ") + e.what(); } catch (...) {
        }
        Logger::Error(message);
        Finish(record);
        if (TheScheduler().onError) TheScheduler().onError(message);
        return;
    }
    if (record.coroutine.done()) {
        Finish(record);
        return;
    }
    TakeWait(record);
}

bool Due(Record& record) {
    // Tested before the predicates, so these are not called in the frame that started the wait.
    const bool laterFrame = Time::FrameCount() > record.sinceFrame;
    switch (record.kind) {
        case Kind::NextFrame:
            return laterFrame;
        case Kind::Seconds:
            return laterFrame && Time::TimeSinceStart() >= record.until - kSlack;
        case Kind::Realtime:
            return laterFrame && Time::UnscaledTime() >= record.until - kSlack;
        case Kind::Until:
            return laterFrame && record.predicate();
        case Kind::While:
            return laterFrame && !record.predicate();
        case Kind::EndOfFrame:
            return false;
        case Kind::Handle:
        case Kind::Nested:
            // No frame check: an ended routine, or a handle with id 0, counts as done at the next
            // pass.
            return Find(record.awaited) == nullptr;
    }
    return false;
}

// Loops by index because a resumed routine may start others, which append to the list and are
// tested in this same pass. A nested routine sits after its parent, so when the loop resumes it to
// its end, the parent goes on in a later pass.
template <class Pick>
void Pass(Pick due) {
    SchedulerState& s = TheScheduler();
    for (std::size_t i = 0; i < s.records.size(); ++i) {
        Record* record = s.records[i].get();
        if (!record->finished && !record->running && due(*record)) Resume(*record);
    }
    // Erasing waits until no routine body is running, as Resume calls further up the stack still
    // use their records.
    if (s.passDepth == 0 && s.holes) {
        std::erase_if(s.records,
                      [](const std::unique_ptr<Record>& r) { return r->finished && !r->running; });
        s.holes = false;
    }
}

// Copies due calls out before running them, so a callback can add or cancel calls; added ones wait
// for the next RunCalls. A repeating call runs at most once here and moves on from its old due
// time: due 2.0 at rate 0.5 becomes 2.5, even if now is 2.6.
void RunCalls() {
    SchedulerState& s = TheScheduler();
    const double now = Time::TimeSinceStart();
    for (auto& call : s.calls) {
        if (call.cancelled || call.due > now + kSlack) continue;
        s.dueCalls.push_back(call);
        s.dueCalls.back().cancelled = false;
        if (call.repeatRate > 0.0f)
            call.due += call.repeatRate;
        else
            call.cancelled = true;
    }
    std::erase_if(s.calls, [](const DelayedCall& c) { return c.cancelled; });
    for (std::size_t i = 0; i < s.dueCalls.size(); ++i)
        if (!s.dueCalls[i].cancelled) s.dueCalls[i].call();
    s.dueCalls.clear();
}

}  // namespace

bool RoutineHandle::IsRunning() const { return RoutineScheduler::IsRunning(*this); }

RoutineHandle RoutineScheduler::Start(Behaviour& owner, Routine routine) {
    if (!routine.Valid()) return {};
    if (!owner.IsActiveAndEnabled()) {
        Logger::Error("Routine could not be started: '" + owner.Name() +
                      "' is inactive or disabled");
        return {};
    }
    Record& record = Add(owner, routine.Release(), 0);
    const int id = record.id;
    Resume(record);
    return {id};
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    if (Record* record = Find(handle.id)) Finish(*record);
}

void RoutineScheduler::StopAll(const Behaviour& owner) {
    for (auto& r : TheScheduler().records)
        if (r->owner == &owner && !r->finished) Finish(*r);
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) { return Find(handle.id) != nullptr; }

void RoutineScheduler::Invoke(Behaviour& owner, std::function<void()> call, float delay,
                              float repeatRate) {
    if (!call) return;
    // A delay below 0 counts as 0, and a repeatRate of 0 or less runs the call once.
    TheScheduler().calls.push_back({&owner, std::move(call),
                                    Time::TimeSinceStart() + (delay > 0.0f ? delay : 0.0f),
                                    repeatRate, false});
}

// Only marks entries, in both lists, so it works from inside a running callback; a due call not
// yet reached is skipped.
void RoutineScheduler::CancelInvokes(const Behaviour& owner) {
    for (auto& call : TheScheduler().calls)
        if (call.owner == &owner) call.cancelled = true;
    for (auto& call : TheScheduler().dueCalls)
        if (call.owner == &owner) call.cancelled = true;
}

bool RoutineScheduler::IsInvoking(const Behaviour& owner) {
    for (const auto& call : TheScheduler().calls)
        if (call.owner == &owner && !call.cancelled) return true;
    return false;
}

void RoutineScheduler::RunFrame() {
    RunCalls();
    Pass(Due);
}

void RoutineScheduler::RunEndOfFrame() {
    Pass([](Record& record) { return record.kind == Kind::EndOfFrame; });
}

std::size_t RoutineScheduler::Count() {
    std::size_t count = 0;
    for (const auto& r : TheScheduler().records)
        if (!r->finished) ++count;
    return count;
}

void RoutineScheduler::OnError(std::function<void(const std::string&)> callback) {
    TheScheduler().onError = std::move(callback);
}

void RoutineScheduler::Clear() {
    TheScheduler().onError = nullptr;
    for (auto& r : TheScheduler().records) Finish(*r);
    TheScheduler().calls.clear();
    // Inside a routine the list must stay, as Resume still uses its record; the next cleanup in
    // Pass erases it.
    if (TheScheduler().passDepth == 0) TheScheduler().records.clear();
}

}  // namespace engine
