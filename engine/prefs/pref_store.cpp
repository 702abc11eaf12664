/*
 * Answers reads from a map in memory and records which keys were set or deleted since the last
 * hand-over. HandOver turns that record into one PrefBatch, clears it and submits the batch to the
 * writer, which owns the path to the database from then on. CommitFrame hands over at a limited
 * rate, while CommitNow and Save do so at once, and Save also waits for the result. Without a
 * writer the same calls only clear the record.
 */
#include "engine/prefs/pref_store.h"

#include "engine/core/logger.h"
#include "engine/prefs/pref_store_error.h"
#include "engine/prefs/pref_writer.h"
#include "engine/prefs/sqlite_error.h"

#include <algorithm>

namespace engine {

PrefStore::PrefStore() : m_Now(&Clock::now), m_LastHandOver(Clock::now()) {}

// The interval counts from opening, so the first hand-over by CommitFrame comes at least one full
// interval later.
PrefStore::PrefStore(const std::string& path, DamagedSave onDamaged,
                     Clock::duration commitInterval)
    : m_Now(&Clock::now),
      m_LastHandOver(Clock::now()),
      m_CommitInterval(commitInterval),
      m_Database(std::make_unique<PrefDatabase>(path, onDamaged)) {
    try {
        for (auto& [key, value] : m_Database->ReadAll())
            m_Values.emplace(key, Slot{std::move(value)});
    } catch (const SqliteError& error) { throw PrefStoreError(error.what(), error.Damaged()); }
    // Created after loading, so the writer cannot be using the database while ReadAll runs.
    m_Writer = std::make_unique<PrefWriter>(*m_Database, m_CommitInterval);
}

PrefStore::~PrefStore() { Close(); }

PrefValue& PrefStore::Changing(const std::string& key) {
    auto found = m_Values.find(key);
    // A new key starts as Int 0, which the calling setter overwrites at once.
    if (found == m_Values.end()) found = m_Values.emplace(key, Slot{PrefValue::Int(0)}).first;
    // The flag lists a slot once however often it is set: three writes to one key between
    // hand-overs send only the last value.
    if (!found->second.changed) {
        found->second.changed = true;
        // Map iterators stay valid while other keys are added or erased, so they can be kept until
        // the hand-over.
        m_Changed.push_back(found);
    }
    return found->second.value;
}

void PrefStore::Set(const std::string& key, const PrefValue& value) { Changing(key) = value; }

void PrefStore::SetInt(const std::string& key, int value) { Changing(key).SetInt(value); }

void PrefStore::SetFloat(const std::string& key, float value) { Changing(key).SetFloat(value); }

void PrefStore::SetString(const std::string& key, std::string_view value) {
    Changing(key).SetString(value);
}

// Null means either that the key is absent or that it holds another type. Nothing is converted: an
// Int 3 read through GetFloat gives the default.
const PrefValue* PrefStore::Find(const std::string& key, PrefType type) const {
    const auto found = m_Values.find(key);
    return found != m_Values.end() && found->second.value.Type() == type ? &found->second.value
                                                                         : nullptr;
}

int PrefStore::GetInt(const std::string& key, int defaultValue) const {
    const PrefValue* value = Find(key, PrefType::Int);
    return value ? value->AsInt() : defaultValue;
}

float PrefStore::GetFloat(const std::string& key, float defaultValue) const {
    const PrefValue* value = Find(key, PrefType::Float);
    return value ? value->AsFloat() : defaultValue;
}

std::string PrefStore::GetString(const std::string& key, const std::string& defaultValue) const {
    const PrefValue* value = Find(key, PrefType::String);
    return value ? value->AsString() : defaultValue;
}

std::optional<PrefValue> PrefStore::Get(const std::string& key) const {
    const auto found = m_Values.find(key);
    if (found == m_Values.end()) return std::nullopt;
    return found->second.value;
}

bool PrefStore::HasKey(const std::string& key) const { return m_Values.contains(key); }

// A key deleted and then set again keeps the new value, because HandOver sends deletions before
// values.
void PrefStore::DeleteKey(const std::string& key) {
    if (const auto found = m_Values.find(key); found != m_Values.end()) {
        // The iterator has to leave the list before the erase makes it invalid.
        if (found->second.changed) std::erase(m_Changed, found);
        m_Values.erase(found);
    }
    // Also when absent here: the file may hold a row that could not be read.
    m_Deleted.push_back(key);
}

void PrefStore::DeleteAll() {
    m_Changed.clear();  // before the slots they point at go
    m_Deleted.clear();
    m_Values.clear();
    m_ClearsAll = true;
}

std::vector<std::pair<std::string, PrefValue>> PrefStore::Entries() const {
    std::vector<std::pair<std::string, PrefValue>> entries;
    entries.reserve(m_Values.size());
    for (const auto& [key, slot] : m_Values) entries.emplace_back(key, slot.value);
    return entries;
}

void PrefStore::ForgetChanges() {
    // A flag left set would keep the slot's later changes from being listed again.
    for (const Values::iterator& slot : m_Changed) slot->second.changed = false;
    m_Changed.clear();
    m_Deleted.clear();
    m_ClearsAll = false;
}

bool PrefStore::HandOver(bool routine) {
    // Forced hand-overs restart the interval too: with one second, a CommitNow at 5.4 s holds
    // CommitFrame back until 6.4 s.
    m_LastHandOver = m_Now();
    // Clearing the record in memory-only mode keeps the lists from growing without end.
    if (!m_Writer) {
        ForgetChanges();
        return false;
    }
    m_Outgoing.Clear();
    if (m_ClearsAll) m_Outgoing.DeleteAll();
    for (const std::string& key : m_Deleted) m_Outgoing.Delete(key);
    for (const Values::iterator& slot : m_Changed) m_Outgoing.Set(slot->first, slot->second.value);
    // The record is cleared whatever becomes of the batch; a failed write is not listed here
    // again.
    ForgetChanges();
    return m_Writer->Submit(m_Outgoing,
                            routine ? PrefWriter::Wake::WhenDue : PrefWriter::Wake::Now);
}

void PrefStore::CommitFrame() {
    if (m_Changed.empty() && m_Deleted.empty() && !m_ClearsAll) return;
    if (m_Now() - m_LastHandOver < m_CommitInterval) return;
    if (m_Writer) ReportWriteError();
    HandOver(true);
}

// Unlike CommitFrame, this neither checks the interval nor returns early when nothing has changed.
void PrefStore::CommitNow() {
    if (m_Writer) ReportWriteError();
    HandOver(false);
}

bool PrefStore::Save() {
    if (!m_Writer) {
        ForgetChanges();
        return true;
    }
    // Reports a failure left by an earlier background write; the second call below covers this
    // flush.
    ReportWriteError();
    // A batch handed over just now has had its try; only older failures get another.
    const bool submitted = HandOver(false);
    const bool written = m_Writer->Flush(!submitted);
    ReportWriteError();
    return written;
}

bool PrefStore::Close() {
    if (!m_Writer) return true;
    const bool written = Save();
    if (!written)
        Logger::Error("Preferences not written to '" + m_Database->Path() + "' are lost.");
    // The writer holds a reference to the database, so it goes first. The values stay readable in
    // memory, and a second Close, such as the destructor's, returns at once.
    m_Writer.reset();
    m_Database.reset();
    return written;
}

void PrefStore::UseClock(std::function<Clock::time_point()> now) {
    m_Now = std::move(now);
    // Time points of two clocks cannot be compared, so the interval restarts on the new one.
    m_LastHandOver = m_Now();
}

// The count lives in the writer, so it reads 0 again after Close.
std::uint64_t PrefStore::Commits() const { return m_Writer ? m_Writer->Commits() : 0; }

std::uint64_t PrefStore::WriterWakeUps() const { return m_Writer ? m_Writer->WakeUps() : 0; }

// Needs a writer; the callers make sure that there is one.
void PrefStore::ReportWriteError() {
    if (auto error = m_Writer->TakeError()) {
        Logger::Error("Could not write preferences (kept in memory, will retry): " + *error);
    }
}

std::string PrefStore::Path() const { return m_Database ? m_Database->Path() : std::string(); }

std::optional<std::string> PrefStore::KeptAside() const {
    return m_Database ? m_Database->KeptAside() : std::nullopt;
}

}  // namespace engine
