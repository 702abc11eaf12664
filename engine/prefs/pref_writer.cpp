#include "engine/prefs/pref_writer.h"

#include "engine/prefs/pref_database.h"

#include <exception>
#include <utility>

namespace engine {

PrefWriter::PrefWriter(PrefDatabase& database)
    : m_Database(database), m_Thread([this] { Run(); }) {}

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

bool PrefWriter::Submit(const PrefBatch& batch) {
    if (batch.Empty()) return false;
    {
        std::lock_guard lock(m_Mutex);
        m_Inbox.Append(batch);
        ++m_Requested;
    }
    m_Wake.notify_one();
    return true;
}

bool PrefWriter::Flush(bool retry) {
    std::unique_lock lock(m_Mutex);
    WaitIdle(lock);
    if (m_Writing.Empty() || !retry) return m_Writing.Empty();
    ++m_Requested;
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
        m_Wake.wait(lock, [this] { return m_Stopping || m_Attempted != m_Requested; });
        if (m_Attempted == m_Requested) return;
        const std::uint64_t request = m_Requested;
        TakeInbox();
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
        m_Idle.notify_all();
    }
}

}  // namespace engine
