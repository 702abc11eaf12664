#pragma once

#include "engine/prefs/pref_value.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// One change of a batch: a value to store under the key or, when empty, the key to delete.
struct PrefChange {
    std::string key;
    std::optional<PrefValue> value;
};

// Preference changes in the order they are to be applied, optionally after deleting every
// stored key. Clearing keeps the room of the changes, so that a batch refilled with the same
// keys touches the heap no more.
class PrefBatch {
public:
    void Set(std::string_view key, const PrefValue& value);
    void Delete(std::string_view key);
    // Every stored key goes; the changes added before go with them.
    void DeleteAll();
    // Adds the changes of a later batch after these.
    void Append(const PrefBatch& later);
    void Clear();

    bool Empty() const { return !m_ClearsAll && m_Count == 0; }
    bool ClearsAll() const { return m_ClearsAll; }
    std::span<const PrefChange> Changes() const { return {m_Changes.data(), m_Count}; }

private:
    PrefChange& Next(std::string_view key);

    bool m_ClearsAll = false;
    std::vector<PrefChange> m_Changes;  // the first m_Count are in use
    std::size_t m_Count = 0;
};

}  // namespace engine
