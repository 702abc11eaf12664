#pragma once

#include "engine/prefs/pref_batch.h"
#include "engine/prefs/pref_database.h"
#include "engine/prefs/pref_value.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class PrefWriter;

// Player preferences by key. Reads and writes go to memory at once; the changed keys reach
// the save file in one transaction at most once per commit interval of real time (CommitFrame),
// and at once on CommitNow, Save and Close. Writing a key with another type replaces it;
// reading it as the old type gives the default.
class PrefStore {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr Clock::duration kCommitInterval = std::chrono::seconds(1);

    // A store that lives in memory only (nothing is saved).
    PrefStore();
    // Opens or creates the save file and reads it; throws PrefStoreError when it cannot.
    // commitInterval: the least time between two of CommitFrame's hand-overs.
    explicit PrefStore(const std::string& path, DamagedSave onDamaged = DamagedSave::KeepAside,
                       Clock::duration commitInterval = kCommitInterval);
    // Closes, writing what is pending.
    ~PrefStore();
    PrefStore(const PrefStore&) = delete;
    PrefStore& operator=(const PrefStore&) = delete;

    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, std::string_view value);
    void Set(const std::string& key, const PrefValue& value);
    int GetInt(const std::string& key, int defaultValue = 0) const;
    float GetFloat(const std::string& key, float defaultValue = 0.0f) const;
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
    std::optional<PrefValue> Get(const std::string& key) const;
    bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);
    void DeleteAll();
    // Every key with its value, in key order.
    std::vector<std::pair<std::string, PrefValue>> Entries() const;

    // The end of a frame: hands the changes over to the writer thread when the last hand-over
    // is at least the commit interval ago. Never waits for the file, and in steady play does
    // not wake the writer either (it wakes by itself when the hand-over is due).
    void CommitFrame();
    // Hands the changes over now (pause, background, low memory); never waits for the file.
    void CommitNow();
    // Writes everything and waits for it; false (and an error logged) when the file refused it.
    bool Save();
    // Saves and lets the file go; the store then lives in memory only.
    bool Close();

    // The time source of the commit interval (tests step it by hand).
    void UseClock(std::function<Clock::time_point()> now);
    // Transactions the writer has committed to the file so far.
    std::uint64_t Commits() const;
    // Hand-overs that had to wake the writer thread so far.
    std::uint64_t WriterWakeUps() const;

    bool Persistent() const { return m_Database != nullptr; }
    // The save file ("" in memory).
    std::string Path() const;
    // Where a damaged save file found at opening was moved, if one was.
    std::optional<std::string> KeptAside() const;

private:
    struct Slot {
        PrefValue value;
        bool changed = false;
    };
    using Values = std::map<std::string, Slot, std::less<>>;

    const PrefValue* Find(const std::string& key, PrefType type) const;
    // The value under key for an assignment (created when new), marked changed.
    PrefValue& Changing(const std::string& key);
    bool HandOver(bool routine);
    void ForgetChanges();
    void ReportWriteError();

    Values m_Values;
    // What changed since the last hand-over: everything first when m_ClearsAll, then the
    // deleted keys, then the values of the changed slots.
    bool m_ClearsAll = false;
    std::vector<std::string> m_Deleted;
    std::vector<Values::iterator> m_Changed;
    PrefBatch m_Outgoing;
    std::function<Clock::time_point()> m_Now;
    Clock::time_point m_LastHandOver;
    Clock::duration m_CommitInterval = kCommitInterval;
    std::unique_ptr<PrefDatabase> m_Database;
    std::unique_ptr<PrefWriter> m_Writer;
};

}  // namespace engine
