#include "engine/prefs/pref_writer.h"

#include "engine/prefs/pref_database.h"

#include <exception>
#include <utility>

namespace engine {

PrefWriter::PrefWriter(PrefDatabase& database) : database_(database), thread_([this] { Run(); }) {}

PrefWriter::~PrefWriter() {
    Flush();
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void PrefWriter::WaitIdle(std::unique_lock<std::mutex>& lock) {
    idle_.wait(lock, [this] { return !writing_ && attempted_ == requested_; });
}

bool PrefWriter::Submit(PrefBatch batch) {
    if (batch.Empty()) return false;
    {
        std::unique_lock lock(mutex_);
        WaitIdle(lock);
        pending_.Merge(std::move(batch));
        ++requested_;
    }
    wake_.notify_one();
    return true;
}

bool PrefWriter::Flush(bool retry) {
    std::unique_lock lock(mutex_);
    WaitIdle(lock);
    if (pending_.Empty() || !retry) return pending_.Empty();
    ++requested_;
    wake_.notify_one();
    WaitIdle(lock);
    return pending_.Empty();
}

std::optional<std::string> PrefWriter::TakeError() {
    std::lock_guard lock(mutex_);
    return std::exchange(error_, std::nullopt);
}

void PrefWriter::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || attempted_ != requested_; });
        if (attempted_ == requested_) return;
        const std::uint64_t request = requested_;
        PrefBatch batch = std::move(pending_);
        pending_ = PrefBatch();
        writing_ = true;
        lock.unlock();

        std::optional<std::string> failure;
        try {
            database_.Apply(batch);
        } catch (const std::exception& error) { failure = error.what(); }

        lock.lock();
        if (failure) {
            batch.Merge(std::move(pending_));
            pending_ = std::move(batch);
            if (!failing_) error_ = failure;
            failing_ = true;
        } else {
            failing_ = false;
        }
        attempted_ = request;
        writing_ = false;
        idle_.notify_all();
    }
}

}  // namespace engine
