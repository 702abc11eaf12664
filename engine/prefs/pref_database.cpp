/*
 * Keeps preferences as rows of key, type name and value in a SQLite file. Opening examines an
 * existing file through a read-only connection, then opens it for writing, upgrades its format and
 * prepares the statements that ReadAll and Apply share. When SQLite reports an existing file as
 * damaged, the constructor either refuses it or renames it and connects once more. Reading skips
 * rows whose value does not match their type name, while writing turns a whole batch into one
 * transaction.
 */
#include "engine/prefs/pref_database.h"

#include "engine/core/logger.h"
#include "engine/prefs/pref_store_error.h"
#include "engine/prefs/sqlite_connection.h"
#include "engine/prefs/sqlite_error.h"
#include "engine/prefs/sqlite_statement.h"

#include <sqlite3.h>

#include <chrono>
#include <climits>
#include <ctime>
#include <filesystem>
#include <limits>
#include <set>

namespace engine {
namespace {

namespace fs = std::filesystem;

// Format 1 had a CHECK on the type column, which made every write transaction cost 22 more
// heap allocations; the store checks the type of every row it reads and writes only its own
// three type names, so format 2 leaves the check out.
constexpr int kSchemaVersion = 2;

// The value column has no declared type, so SQLite keeps each value in the type it was bound with,
// which ReadValue relies on.
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value)";

// The rows are copied into a table without the CHECK, which then takes the old name. Upgrade runs
// this inside its transaction, so a failure part way leaves the old table.
constexpr const char* kDropTypeCheck =
    "CREATE TABLE prefs_format2 (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value);"
    "INSERT INTO prefs_format2 (key, type, value) SELECT key, type, value FROM prefs;"
    "DROP TABLE prefs;"
    "ALTER TABLE prefs_format2 RENAME TO prefs;";

std::string UtcStamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

// The error_code overload does not throw for a path that cannot be examined; such a path counts as
// absent.
bool Exists(const std::string& path) {
    std::error_code error;
    return fs::exists(path, error);
}

// Files set aside within the same second still get different names: the second ends in "-2", the
// third in "-3".
std::string FreeAsidePath(const std::string& path) {
    const std::string base = path + ".corrupt-" + UtcStamp();
    std::string candidate = base;
    for (int n = 2; Exists(candidate); ++n) candidate = base + "-" + std::to_string(n);
    return candidate;
}

// Reads column 2 of the selectAll row. An empty result means that the stored value does not fit
// the type name beside it.
std::optional<PrefValue> ReadValue(PrefType type, const SqliteStatement& row) {
    const SqliteColumnType stored = row.ColumnType(2);
    switch (type) {
        case PrefType::Int: {
            if (stored != SqliteColumnType::Integer) return std::nullopt;
            const std::int64_t value = row.ColumnInt64(2);
            // SQLite integers have 64 bits: 3000000000 fits the column but not an int, so the row
            // is rejected instead of being cut down to a wrong number.
            if (value < INT_MIN || value > INT_MAX) return std::nullopt;
            return PrefValue::Int(static_cast<int>(value));
        }
        case PrefType::Float:
            // SQLite keeps a NaN as NULL.
            if (stored == SqliteColumnType::Null)
                return PrefValue::Float(std::numeric_limits<float>::quiet_NaN());
            // A whole number stored as an integer is accepted too, so 3 reads as 3.0.
            if (stored != SqliteColumnType::Real && stored != SqliteColumnType::Integer)
                return std::nullopt;
            return PrefValue::Float(static_cast<float>(row.ColumnDouble(2)));
        case PrefType::String:
            if (stored != SqliteColumnType::Text) return std::nullopt;
            return PrefValue::String(row.ColumnText(2));
    }
    return std::nullopt;
}

// Texts are borrowed: every statement is reset before the batch changes again.
void BindValue(SqliteStatement& statement, int index, const PrefValue& value) {
    switch (value.Type()) {
        case PrefType::Int:
            statement.BindInt64(index, value.AsInt());
            break;
        case PrefType::Float:
            // Widening a float to double is exact, so the narrowing in ReadValue gives the same
            // float back.
            statement.BindDouble(index, value.AsFloat());
            break;
        case PrefType::String:
            statement.BindBorrowedText(index, value.AsString());
            break;
    }
}

}  // namespace

// Prepared once per connection and then reused. The prefs table must exist before this is built,
// because SQLite will not prepare a statement on a missing table. BEGIN IMMEDIATE takes the write
// lock at the start, so a file locked by another writer fails there and not in the middle of a
// batch.
struct PrefDatabase::Statements {
    explicit Statements(SqliteConnection& connection)
        : begin(connection, "BEGIN IMMEDIATE"),
          commit(connection, "COMMIT"),
          rollback(connection, "ROLLBACK"),
          upsert(connection, "INSERT OR REPLACE INTO prefs (key, type, value) VALUES (?1, ?2, ?3)"),
          remove(connection, "DELETE FROM prefs WHERE key = ?1"),
          clear(connection, "DELETE FROM prefs"),
          selectAll(connection, "SELECT key, type, value FROM prefs ORDER BY key") {}

    SqliteStatement begin, commit, rollback, upsert, remove, clear, selectAll;
};

PrefDatabase::PrefDatabase(const std::string& path, DamagedSave onDamaged) : m_Path(path) {
    // Asked before Connect, which may create the file: a failure on a path that held nothing is
    // not a damaged save to set aside.
    const bool existed = Exists(path);
    try {
        Connect();
    } catch (const SqliteError& error) {
        // Lets go of the file before it is renamed or the error is passed on.
        Disconnect();
        if (!existed || !error.Damaged()) throw PrefStoreError(error.what(), false);
        if (onDamaged == DamagedSave::Refuse) throw PrefStoreError(error.what(), true);
        KeepAside(error.what());
        try {
            // The path is free now, so this starts a new file. A second failure is final and is
            // not treated as damage.
            Connect();
        } catch (const SqliteError& again) {
            Disconnect();
            throw PrefStoreError(again.what(), false);
        }
    }
}

PrefDatabase::~PrefDatabase() { Disconnect(); }

void PrefDatabase::Connect() {
    // Stays 0 when there is no file, so a new one also passes through Upgrade and gets its format
    // number.
    int version = 0;
    if (Exists(m_Path)) {
        // Checked read-only first: a damaged file and its journal stay exactly as found.
        SqliteConnection probe(m_Path, SqliteOpenMode::ReadOnly);
        CheckIntegrity(probe);
        CheckColumns(probe);
        // The leading "0" keeps stoi from throwing on empty text: "" is read as 0, and "2" becomes
        // "02", which is 2.
        version = std::stoi("0" + probe.QueryText("PRAGMA user_version"));
        // Refused while only the read-only connection is open, so a file in a newer format is not
        // changed.
        if (version > kSchemaVersion) {
            throw PrefStoreError("'" + m_Path +
                                     "': written by a newer version of the game (format " +
                                     std::to_string(version) + ")",
                                 false);
        }
    }
    m_Connection = std::make_unique<SqliteConnection>(m_Path, SqliteOpenMode::ReadWriteCreate);
    if (m_Connection->QueryText("PRAGMA journal_mode = WAL") != "wal") {
        throw SqliteError(SQLITE_CANTOPEN, "'" + m_Path + "': cannot switch to the WAL journal");
    }
    // In WAL mode a commit survives a killed process once written; NORMAL only
    // skips the sync that guards against power loss.
    m_Connection->Execute("PRAGMA synchronous = NORMAL");
    if (version < kSchemaVersion) Upgrade();
    // Upgrade is skipped at the current format, yet CheckColumns lets a file without the table
    // pass; preparing the statements below would then fail.
    m_Connection->Execute(kCreateTable);
    m_Statements = std::make_unique<Statements>(*m_Connection);
}

void PrefDatabase::Upgrade() {
    const std::string table = m_Connection->QueryText(
        "SELECT sql FROM sqlite_master WHERE type = 'table' AND name = 'prefs'");
    m_Connection->Execute("BEGIN IMMEDIATE");
    try {
        // The table's own SQL decides, not the version number: a new file, or an old table without
        // the CHECK, is not copied and only gets the new number.
        if (table.find("CHECK") != std::string::npos) m_Connection->Execute(kDropTypeCheck);
        m_Connection->Execute(kCreateTable);
        // The number is stored in the database itself and is part of the transaction, so table and
        // format number change together or not at all.
        m_Connection->Execute("PRAGMA user_version = " + std::to_string(kSchemaVersion));
        m_Connection->Execute("COMMIT");
    } catch (const SqliteError&) {
        try {
            m_Connection->Execute("ROLLBACK");
        } catch (const SqliteError&) {
            // The failed statement may already have ended the transaction.
        }
        // Rethrows the error that stopped the upgrade, not one from the rollback.
        throw;
    }
}

void PrefDatabase::Disconnect() {
    // The statements belong to the connection and must be finalized before it closes.
    m_Statements.reset();
    m_Connection.reset();
}

void PrefDatabase::CheckIntegrity(SqliteConnection& connection) {
    SqliteStatement check(connection, "PRAGMA integrity_check");
    std::string report;
    // A sound file yields the single row "ok"; otherwise each row names a problem, and they are
    // joined with "; ".
    while (check.Step()) {
        if (!report.empty()) report += "; ";
        report += check.ColumnText(0);
    }
    if (report != "ok")
        throw SqliteError(SQLITE_CORRUPT, "'" + m_Path + "': integrity check failed: " + report);
}

void PrefDatabase::CheckColumns(SqliteConnection& connection) {
    SqliteStatement columns(connection, "SELECT name FROM pragma_table_info('prefs')");
    // A set ignores column order, which does not matter here because the SQL that reads and writes
    // rows names its columns.
    std::set<std::string> names;
    while (columns.Step()) names.insert(columns.ColumnText(0));
    // No table yet is fine: it is made on opening.
    if (!names.empty() && names != std::set<std::string>{"key", "type", "value"}) {
        // Thrown as a SqliteError so that a foreign table takes the same path through the
        // constructor as a failed integrity check.
        throw SqliteError(
            SQLITE_CORRUPT,
            "'" + m_Path + "': table prefs does not have the columns key, type, value");
    }
}

void PrefDatabase::KeepAside(const std::string& reason) {
    // One name serves the whole group: the side files keep their suffixes after it, so SQLite
    // still finds them beside the renamed database.
    const std::string aside = FreeAsidePath(m_Path);
    try {
        fs::rename(m_Path, aside);
        for (const char* suffix : {"-wal", "-shm", "-journal"}) {
            // A journal left next to a new file would be replayed into it.
            if (Exists(m_Path + suffix)) fs::rename(m_Path + suffix, aside + suffix);
        }
    } catch (const fs::filesystem_error& error) {
        throw PrefStoreError(
            "'" + m_Path + "' cannot be used (" + reason + ") nor kept aside: " + error.what(),
            true);
    }
    // Set only once the renames have succeeded, so a value here means the old save really is at
    // that path.
    m_KeptAside = aside;
    Logger::Error("Save file '" + m_Path + "' cannot be used (" + reason + "); kept it aside as '" +
                  aside + "' and started a new save.");
}

std::map<std::string, PrefValue> PrefDatabase::ReadAll() {
    std::map<std::string, PrefValue> values;
    SqliteStatement& row = m_Statements->selectAll;
    while (row.Step()) {
        std::string key = row.ColumnText(0);
        const std::string typeName = row.ColumnText(1);
        const std::optional<PrefType> type = PrefValue::ParseTypeName(typeName);
        // An unknown type name and a value of the wrong type both end up empty here and are
        // skipped in the same way.
        std::optional<PrefValue> value = type ? ReadValue(*type, row) : std::nullopt;
        if (!value) {
            Logger::Warning("Save file '" + m_Path + "': key '" + key +
                            "' does not hold a value of type '" + typeName + "'; ignored it.");
            continue;
        }
        values.emplace(std::move(key), std::move(*value));
    }
    // The prepared statement is shared, so it is left ready for the next ReadAll.
    row.Reset();
    return values;
}

// A batch that clears, sets "a" and deletes "b" runs BEGIN, the full delete, one upsert, one
// delete by key and COMMIT. Changes run in batch order, and an upsert replaces the row with the
// same key, so the last change to a key wins.
void PrefDatabase::Apply(const PrefBatch& batch) {
    if (batch.Empty()) return;
    Statements& s = *m_Statements;
    // Outside the try block, because there is nothing to roll back when the transaction could not
    // begin.
    s.begin.Run();
    try {
        // Must come before the changes, or it would wipe the rows they write.
        if (batch.ClearsAll()) s.clear.Run();
        for (const PrefChange& change : batch.Changes()) {
            if (change.value) {
                s.upsert.BindBorrowedText(1, change.key)
                    .BindBorrowedText(2, PrefValue::TypeName(change.value->Type()));
                BindValue(s.upsert, 3, *change.value);
                s.upsert.Run();
            } else {
                s.remove.BindBorrowedText(1, change.key).Run();
            }
        }
        s.commit.Run();
    } catch (const SqliteError&) {
        try {
            s.rollback.Run();
        } catch (const SqliteError&) {
            // The failed statement may already have ended the transaction.
        }
        // The caller gets the original error and still holds the batch, so it can apply it again.
        throw;
    }
}

}  // namespace engine
