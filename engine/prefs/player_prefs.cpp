/*
 * Gives the whole program static access to one PrefStore, kept in a function-local static. Reads,
 * writes and commits pass straight through to that store. Open and Close replace the store object
 * itself, so a reference taken from Store() dangles after either call.
 */
#include "engine/prefs/player_prefs.h"

#include "engine/core/logger.h"
#include "engine/prefs/pref_store.h"
#include "engine/prefs/pref_store_error.h"

#include <cstdlib>
#include <filesystem>
#include <memory>

namespace engine {
namespace {

// The store is built on first use. Returning the pointer by reference lets Open and Close swap the
// store in place.
std::unique_ptr<PrefStore>& CurrentStore() {
    // The log sink is made first so that it outlives the store, which may still
    // log while it saves at program exit.
    static const bool logReady = Logger::Verbose();
    static std::unique_ptr<PrefStore> store = std::make_unique<PrefStore>();
    (void)logReady;
    return store;
}

// getenv gives null for an unset variable, which a string cannot be built from, so unset and empty
// both come back as empty.
std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

void MakeParentFolder(const std::string& path) {
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    // A bare file name such as "save.db" has no parent, so there is no folder to make.
    if (parent.empty()) return;
    std::error_code error;
    std::filesystem::create_directories(parent, error);
    if (error) {
        throw PrefStoreError("'" + path + "': cannot create the folder '" + parent.string() +
                                 "': " + error.message(),
                             false);
    }
}

}  // namespace

std::string PlayerPrefs::DefaultPath() {
    // Relative values of XDG_DATA_HOME are invalid and ignored.
    std::filesystem::path base = Environment("XDG_DATA_HOME");
    if (base.empty() || base.is_relative())
        base = std::filesystem::path(Environment("HOME")) / ".local" / "share";
    return (base / "salon" / "save.db").string();
}

void PlayerPrefs::Open(const std::string& path) {
    const std::string file = path.empty() ? DefaultPath() : path;
    // Closing first means that reopening the same path reads what was just saved. If a later step
    // throws, the empty in-memory store that Close put in place remains.
    Close();
    MakeParentFolder(file);
    CurrentStore() = std::make_unique<PrefStore>(file);
    Logger::Info("Preferences: " + file);
}

PrefStore& PlayerPrefs::Store() { return *CurrentStore(); }

void PlayerPrefs::SetInt(const std::string& key, int value) { Store().SetInt(key, value); }
int PlayerPrefs::GetInt(const std::string& key, int defaultValue) {
    return Store().GetInt(key, defaultValue);
}
void PlayerPrefs::SetFloat(const std::string& key, float value) { Store().SetFloat(key, value); }
float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) {
    return Store().GetFloat(key, defaultValue);
}
void PlayerPrefs::SetString(const std::string& key, const std::string& value) {
    Store().SetString(key, value);
}
std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    return Store().GetString(key, defaultValue);
}
bool PlayerPrefs::HasKey(const std::string& key) { return Store().HasKey(key); }
void PlayerPrefs::DeleteKey(const std::string& key) { Store().DeleteKey(key); }
void PlayerPrefs::DeleteAll() { Store().DeleteAll(); }
bool PlayerPrefs::Save() { return Store().Save(); }
void PlayerPrefs::CommitFrame() { Store().CommitFrame(); }
void PlayerPrefs::CommitNow() { Store().CommitNow(); }

void PlayerPrefs::Close() {
    CurrentStore()->Close();
    // PrefStore::Close alone would keep the old values readable in memory; a new store drops them,
    // so later reads give their defaults.
    CurrentStore() = std::make_unique<PrefStore>();
}

std::string PlayerPrefs::Path() { return Store().Path(); }

}  // namespace engine
