#include "engine/prefs/pref_batch.h"

namespace engine {

void PrefBatch::Set(const std::string& key, PrefValue value) {
    changes_.insert_or_assign(key, std::move(value));
}

void PrefBatch::Delete(const std::string& key) { changes_.insert_or_assign(key, std::nullopt); }

void PrefBatch::DeleteAll() {
    clearsAll_ = true;
    changes_.clear();
}

void PrefBatch::Merge(PrefBatch&& later) {
    if (later.clearsAll_) {
        *this = std::move(later);
        return;
    }
    for (auto& [key, change] : later.changes_) changes_.insert_or_assign(key, std::move(change));
    later.changes_.clear();
}

}  // namespace engine
