#pragma once

#include "engine/prefs/pref_value.h"

#include <map>
#include <optional>
#include <string>

namespace engine {

// The preference changes of one or more frames, folded so that only the last
// change of each key remains: a value to store or, when empty, a key to delete.
class PrefBatch {
public:
    void Set(const std::string& key, PrefValue value);
    void Delete(const std::string& key);
    void DeleteAll();
    // Lays the changes of a later batch over this one.
    void Merge(PrefBatch&& later);

    bool Empty() const { return !clearsAll_ && changes_.empty(); }
    // True when every stored key goes before the changes are applied.
    bool ClearsAll() const { return clearsAll_; }
    const std::map<std::string, std::optional<PrefValue>>& Changes() const { return changes_; }

private:
    bool clearsAll_ = false;
    std::map<std::string, std::optional<PrefValue>> changes_;
};

}  // namespace engine
