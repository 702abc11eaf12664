#include "engine/prefs/pref_writer.h"

#include "engine/prefs/pref_database.h"

#include <exception>
#include <utility>

namespace engine {

PrefWriter::PrefWriter(PrefDatabase& database, Clock::duration interval)
    : m_Database(database), m_Interval(interval), m_Thread([this] { Run(); }) {}

PrefWriter::~PrefWriter() {
    Flush();
    {
        std::lock_guard lock(m_Mutex);
        m_Stopping = true;
    }
    m_Wake.notify_one();
    m_Thread.join();
}

void PrefWriter::WaitIdle(std::unique_lock<std::mutex>& lock) {
    m_Idle.wait(lock, [this] { return !m_Busy && m_Attempted == m_Requested; });
}

bool PrefWriter::Submit(const PrefBatch& batch, Wake wake) {
    if (batch.Empty()) return false;
    bool wakeUp = true;
    {
        std::lock_guard lock(m_Mutex);
        m_Inbox.Append(batch);
        ++m_Requested;
        m_HandedOverAt = Clock::now();
        // The alarm is set for a routine hand-over that comes an interval after the last one;
        // one that comes much earlier (a clock of its own) does not wait that long.
        wakeUp = wake == Wake::Now || !m_Alarm || *m_Alarm - m_HandedOverAt > 2 * kSlack;
        if (wakeUp) {
            m_Urgent = true;
            ++m_WakeUps;
        }
    }
    if (wakeUp) m_Wake.notify_one();
    return true;
}

bool PrefWriter::Flush(bool retry) {
    std::unique_lock lock(m_Mutex);
    if (m_Attempted != m_Requested && !m_Urgent) {  // a batch waiting for the alarm goes now
        m_Urgent = true;
        m_Wake.notify_one();
    }
    WaitIdle(lock);
    if (m_Writing.Empty() || !retry) return m_Writing.Empty();
    ++m_Requested;
    m_Urgent = true;
    m_Wake.notify_one();
    WaitIdle(lock);
    return m_Writing.Empty();
}

std::optional<std::string> PrefWriter::TakeError() {
    std::lock_guard lock(m_Mutex);
    return std::exchange(m_Error, std::nullopt);
}

std::uint64_t PrefWriter::Commits() {
    std::lock_guard lock(m_Mutex);
    return m_Commits;
}

std::uint64_t PrefWriter::WakeUps() {
    std::lock_guard lock(m_Mutex);
    return m_WakeUps;
}

bool PrefWriter::WaitForWork(std::unique_lock<std::mutex>& lock) {
    for (;;) {
        const bool pending = m_Attempted != m_Requested;
        if (m_Stopping && !pending) return false;
        if (pending && (m_Urgent || m_Stopping)) return true;
        if (!m_Alarm) {
            m_Wake.wait(lock);
        } else if (Clock::now() < *m_Alarm) {
            m_Wake.wait_until(lock, *m_Alarm);
        } else if (pending) {
            return true;
        } else {
            m_Alarm.reset();  // nothing came in time: the next hand-over wakes the writer
        }
    }
}

void PrefWriter::TakeInbox() {
    // Swapping keeps the room of both batches, so steady writing allocates nothing.
    if (m_Writing.Empty())
        std::swap(m_Writing, m_Inbox);
    else
        m_Writing.Append(m_Inbox);  // after a failure: the kept changes go first
    m_Inbox.Clear();
}

void PrefWriter::Run() {
    std::unique_lock lock(m_Mutex);
    for (;;) {
        if (!WaitForWork(lock)) return;
        const std::uint64_t request = m_Requested;
        const Clock::time_point handedOverAt = m_HandedOverAt;
        TakeInbox();
        m_Urgent = false;
        m_Alarm.reset();  // a hand-over during the commit wakes the writer right after it
        m_Busy = true;
        lock.unlock();

        std::optional<std::string> failure;
        try {
            m_Database.Apply(m_Writing);
        } catch (const std::exception& error) { failure = error.what(); }

        lock.lock();
        if (failure) {
            if (!m_Failing) m_Error = failure;
            m_Failing = true;
        } else {
            m_Writing.Clear();
            m_Failing = false;
            ++m_Commits;
        }
        m_Attempted = request;
        m_Busy = false;
        m_Alarm = handedOverAt + m_Interval + kSlack;
        m_Idle.notify_all();
    }
}

}  // namespace engine
