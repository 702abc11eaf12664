#pragma once

#include "engine/prefs/pref_batch.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace engine {

class PrefDatabase;

// Commits batches to the database on a thread of its own. Handing a batch over only copies
// it into the writer's inbox: it never waits for a commit in progress, and batches handed
// over meanwhile are written together in the next transaction. A batch that fails to commit
// is kept and tried again with the next one.
//
// Waking a sleeping thread is a system call that costs a frame several microseconds, so the
// routine hand-over, once an interval, wakes nobody: after each commit the writer sets its
// own alarm for a little after the next routine hand-over is due, and a batch handed over in
// time for that alarm waits for it. Any other hand-over (or one that finds the writer without
// an alarm) wakes it at once.
class PrefWriter {
public:
    using Clock = std::chrono::steady_clock;
    // How long after a routine hand-over is due the writer's alarm rings: more than a
    // frame's lateness, little against the interval.
    static constexpr Clock::duration kSlack = std::chrono::milliseconds(50);
    enum class Wake {
        Now,      // the writer starts on the batch at once
        WhenDue,  // the routine hand-over, about an interval after the last one
    };

    // interval: the time between routine hand-overs.
    PrefWriter(PrefDatabase& database, Clock::duration interval);
    // Writes what is still pending, then stops the thread.
    ~PrefWriter();
    PrefWriter(const PrefWriter&) = delete;
    PrefWriter& operator=(const PrefWriter&) = delete;

    // False when the batch was empty and nothing was handed over.
    bool Submit(const PrefBatch& batch, Wake wake = Wake::Now);
    // Waits until everything submitted has been tried, with one more try of a batch that
    // failed before when retry is set; true when all of it is in the file.
    bool Flush(bool retry = true);
    // The reason of the first failure since the last success, once.
    std::optional<std::string> TakeError();
    // Transactions committed so far.
    std::uint64_t Commits();
    // Hand-overs that had to wake the writer thread.
    std::uint64_t WakeUps();

private:
    void Run();
    // Waits until there is a batch to write (true) or the writer is to stop (false).
    bool WaitForWork(std::unique_lock<std::mutex>& lock);
    void WaitIdle(std::unique_lock<std::mutex>& lock);
    void TakeInbox();

    PrefDatabase& m_Database;
    const Clock::duration m_Interval;
    std::mutex m_Mutex;
    std::condition_variable m_Wake;
    std::condition_variable m_Idle;
    PrefBatch m_Inbox;              // handed over, not yet taken by the thread
    PrefBatch m_Writing;            // being written, or kept after a failure
    std::uint64_t m_Requested = 0;  // bumped by every Submit and Flush
    std::uint64_t m_Attempted = 0;  // the request the last write served
    std::uint64_t m_Commits = 0;
    std::uint64_t m_WakeUps = 0;
    Clock::time_point m_HandedOverAt;     // the last hand-over
    std::optional<Clock::time_point> m_Alarm;  // when the writer wakes by itself, if it does
    bool m_Urgent = false;                // a batch waits that is not to wait for the alarm
    bool m_Busy = false;
    bool m_Failing = false;
    bool m_Stopping = false;
    std::optional<std::string> m_Error;
    std::thread m_Thread;
};

}  // namespace engine
