#pragma once

#include "engine/prefs/pref_batch.h"
#include "engine/prefs/pref_database.h"
#include "engine/prefs/pref_value.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class PrefWriter;

// Player preferences by key. Reads and writes go to memory at once; the writes
// of a frame reach the save file in one transaction at CommitFrame, Save and Close.
// Writing a key with another type replaces it; reading it as the old type gives the default.
class PrefStore {
public:
    // A store that lives in memory only (nothing is saved).
    PrefStore();
    // Opens or creates the save file and reads it; throws PrefStoreError when it cannot.
    explicit PrefStore(const std::string& path, DamagedSave onDamaged = DamagedSave::KeepAside);
    // Closes, writing what is pending.
    ~PrefStore();
    PrefStore(const PrefStore&) = delete;
    PrefStore& operator=(const PrefStore&) = delete;

    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);
    void Set(const std::string& key, PrefValue value);
    int GetInt(const std::string& key, int defaultValue = 0) const;
    float GetFloat(const std::string& key, float defaultValue = 0.0f) const;
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
    std::optional<PrefValue> Get(const std::string& key) const;
    bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);
    void DeleteAll();
    // Every key with its value, in key order.
    std::vector<std::pair<std::string, PrefValue>> Entries() const;

    // Hands the frame's writes to the file (one transaction, written in the background).
    void CommitFrame();
    // Writes everything and waits for it; false (and an error logged) when the file refused it.
    bool Save();
    // Saves and lets the file go; the store then lives in memory only.
    bool Close();

    bool Persistent() const { return database_ != nullptr; }
    // The save file ("" in memory).
    std::string Path() const;
    // Where a damaged save file found at opening was moved, if one was.
    std::optional<std::string> KeptAside() const;

private:
    const PrefValue* Find(const std::string& key, PrefType type) const;
    void ReportWriteError();

    std::map<std::string, PrefValue> values_;
    PrefBatch frame_;
    std::unique_ptr<PrefDatabase> database_;
    std::unique_ptr<PrefWriter> writer_;
};

}  // namespace engine
