#pragma once

#include "engine/prefs/pref_batch.h"

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace engine {

class PrefDatabase;

// Commits batches to the database on a thread of its own, so that a frame only
// hands its batch over. At most one batch is being written at a time: handing
// over waits for the previous one, so a killed process loses at most the frame
// whose batch was in flight. A batch that fails to commit is kept and retried
// with the next one.
class PrefWriter {
public:
    explicit PrefWriter(PrefDatabase& database);
    // Writes what is still pending, then stops the thread.
    ~PrefWriter();
    PrefWriter(const PrefWriter&) = delete;
    PrefWriter& operator=(const PrefWriter&) = delete;

    // False when the batch was empty and nothing was handed over.
    bool Submit(PrefBatch batch);
    // Waits until everything submitted has been tried, with one more try of a
    // batch that failed before when retry is set; true when all of it is in the file.
    bool Flush(bool retry = true);
    // The reason of the first failure since the last success, once.
    std::optional<std::string> TakeError();

private:
    void Run();
    void WaitIdle(std::unique_lock<std::mutex>& lock);

    PrefDatabase& database_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    PrefBatch pending_;
    std::uint64_t requested_ = 0;  // bumped by every Submit and Flush
    std::uint64_t attempted_ = 0;  // the request the last write served
    bool writing_ = false;
    bool failing_ = false;
    bool stopping_ = false;
    std::optional<std::string> error_;
    std::thread thread_;
};

}  // namespace engine
