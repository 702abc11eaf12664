/*
 * Gathers changes in a vector whose entries are reused, with m_Count marking how many are live.
 */
#include "engine/prefs/pref_batch.h"

namespace engine {

PrefChange& PrefBatch::Next(std::string_view key) {
    if (m_Count == m_Changes.size()) m_Changes.emplace_back();
    PrefChange& change = m_Changes[m_Count++];
    change.key.assign(key);
    return change;
}

void PrefBatch::Set(std::string_view key, const PrefValue& value) {
    std::optional<PrefValue>& slot = Next(key).value;
    if (slot)
        *slot = value;
    else
        slot.emplace(value);
}

// The reset matters on a reused entry: its old value would turn the deletion into a write.
void PrefBatch::Delete(std::string_view key) { Next(key).value.reset(); }

void PrefBatch::DeleteAll() {
    m_ClearsAll = true;
    m_Count = 0;
}

void PrefBatch::Append(const PrefBatch& later) {
    // A later clear also wipes what this batch holds, so those changes are dropped before the
    // later ones are added.
    if (later.m_ClearsAll) DeleteAll();
    for (const PrefChange& change : later.Changes()) {
        if (change.value)
            Set(change.key, *change.value);
        else
            Delete(change.key);
    }
}

void PrefBatch::Clear() {
    m_ClearsAll = false;
    m_Count = 0;
}

}  // namespace engine
