#pragma once

#include "engine/prefs/pref_batch.h"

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
class PrefWriter {
public:
    explicit PrefWriter(PrefDatabase& database);
    // Writes what is still pending, then stops the thread.
    ~PrefWriter();
    PrefWriter(const PrefWriter&) = delete;
    PrefWriter& operator=(const PrefWriter&) = delete;

    // False when the batch was empty and nothing was handed over.
    bool Submit(const PrefBatch& batch);
    // Waits until everything submitted has been tried, with one more try of a batch that
    // failed before when retry is set; true when all of it is in the file.
    bool Flush(bool retry = true);
    // The reason of the first failure since the last success, once.
    std::optional<std::string> TakeError();
    // Transactions committed so far.
    std::uint64_t Commits();

private:
    void Run();
    void WaitIdle(std::unique_lock<std::mutex>& lock);
    void TakeInbox();

    PrefDatabase& m_Database;
    std::mutex m_Mutex;
    std::condition_variable m_Wake;
    std::condition_variable m_Idle;
    PrefBatch m_Inbox;              // handed over, not yet taken by the thread
    PrefBatch m_Writing;            // being written, or kept after a failure
    std::uint64_t m_Requested = 0;  // bumped by every Submit and Flush
    std::uint64_t m_Attempted = 0;  // the request the last write served
    std::uint64_t m_Commits = 0;
    bool m_Busy = false;
    bool m_Failing = false;
    bool m_Stopping = false;
    std::optional<std::string> m_Error;
    std::thread m_Thread;
};

}  // namespace engine
