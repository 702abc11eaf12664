#pragma once

#include "engine/prefs/pref_batch.h"
#include "engine/prefs/pref_value.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace engine {

class SqliteConnection;
class SqliteStatement;

// What to do with a save file that is not a sound preference store.
enum class DamagedSave {
    KeepAside,  // rename it to "<file>.corrupt-<UTC time>", log an error and start a new store
    Refuse,     // throw PrefStoreError and leave the file as it is
};

// The preference table in its SQLite file (WAL journal). Opening checks the
// file's integrity; failures throw PrefStoreError naming the file.
class PrefDatabase {
public:
    PrefDatabase(const std::string& path, DamagedSave onDamaged);
    ~PrefDatabase();
    PrefDatabase(const PrefDatabase&) = delete;
    PrefDatabase& operator=(const PrefDatabase&) = delete;

    // Every readable row; rows that do not hold their type are logged and left in the file.
    std::map<std::string, PrefValue> ReadAll();
    // Writes the batch in one transaction; on failure nothing of it is written
    // and SqliteError is thrown.
    void Apply(const PrefBatch& batch);

    const std::string& Path() const { return m_Path; }
    // Where a damaged file found at opening was moved, if one was.
    const std::optional<std::string>& KeptAside() const { return m_KeptAside; }

private:
    struct Statements;

    void Connect();
    void Disconnect();
    // Brings an older file to the current format in one transaction.
    void Upgrade();
    void CheckIntegrity(SqliteConnection& connection);
    void CheckColumns(SqliteConnection& connection);
    void KeepAside(const std::string& reason);

    std::string m_Path;
    std::optional<std::string> m_KeptAside;
    std::unique_ptr<SqliteConnection> m_Connection;
    std::unique_ptr<Statements> m_Statements;
};

}  // namespace engine
