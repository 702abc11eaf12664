#pragma once

#include <string>

namespace engine {

class PrefStore;

// The game's player preferences: one store for the whole program. Until Open is
// called (and after Close) the preferences live in memory only.
class PlayerPrefs {
public:
    // Opens the save file ("" for DefaultPath()), creating it and its folder when
    // missing; a damaged file is kept aside and a new store starts. Throws
    // PrefStoreError when no store can be opened there. An open store is closed first.
    static void Open(const std::string& path = "");
    // $XDG_DATA_HOME/salon/save.db, else ~/.local/share/salon/save.db.
    static std::string DefaultPath();

    static void SetInt(const std::string& key, int value);
    static int GetInt(const std::string& key, int defaultValue = 0);
    static void SetFloat(const std::string& key, float value);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static void SetString(const std::string& key, const std::string& value);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();

    // Writes everything now and waits for it; false when the file refused it (logged).
    static bool Save();
    // The end of a frame: the changes go to the file in one transaction, at most once a
    // second of real time; the frame never waits for the file.
    static void CommitFrame();
    // The changes go to the file at once, without waiting (pause, background, low memory).
    static void CommitNow();
    // Saves and closes the file.
    static void Close();

    // The open save file ("" while in memory only).
    static std::string Path();
    static PrefStore& Store();
};

}  // namespace engine
