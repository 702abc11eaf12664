#include "engine/prefs/pref_store.h"

#include "engine/core/logger.h"
#include "engine/prefs/pref_store_error.h"
#include "engine/prefs/pref_writer.h"
#include "engine/prefs/sqlite_error.h"

namespace engine {

PrefStore::PrefStore() = default;

PrefStore::PrefStore(const std::string& path, DamagedSave onDamaged)
    : database_(std::make_unique<PrefDatabase>(path, onDamaged)) {
    try {
        values_ = database_->ReadAll();
    } catch (const SqliteError& error) { throw PrefStoreError(error.what(), error.Damaged()); }
    writer_ = std::make_unique<PrefWriter>(*database_);
}

PrefStore::~PrefStore() { Close(); }

void PrefStore::Set(const std::string& key, PrefValue value) {
    frame_.Set(key, value);
    values_.insert_or_assign(key, std::move(value));
}

void PrefStore::SetInt(const std::string& key, int value) { Set(key, PrefValue::Int(value)); }

void PrefStore::SetFloat(const std::string& key, float value) { Set(key, PrefValue::Float(value)); }

void PrefStore::SetString(const std::string& key, const std::string& value) {
    Set(key, PrefValue::String(value));
}

const PrefValue* PrefStore::Find(const std::string& key, PrefType type) const {
    const auto found = values_.find(key);
    return found != values_.end() && found->second.Type() == type ? &found->second : nullptr;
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
    const auto found = values_.find(key);
    if (found == values_.end()) return std::nullopt;
    return found->second;
}

bool PrefStore::HasKey(const std::string& key) const { return values_.contains(key); }

void PrefStore::DeleteKey(const std::string& key) {
    values_.erase(key);
    frame_.Delete(key);
}

void PrefStore::DeleteAll() {
    values_.clear();
    frame_.DeleteAll();
}

std::vector<std::pair<std::string, PrefValue>> PrefStore::Entries() const {
    return {values_.begin(), values_.end()};
}

void PrefStore::CommitFrame() {
    if (!writer_) {
        frame_ = PrefBatch();
        return;
    }
    ReportWriteError();
    writer_->Submit(std::exchange(frame_, PrefBatch()));
}

bool PrefStore::Save() {
    if (!writer_) {
        frame_ = PrefBatch();
        return true;
    }
    ReportWriteError();
    // A batch handed over just now has had its try; only older failures get another.
    const bool submitted = writer_->Submit(std::exchange(frame_, PrefBatch()));
    const bool written = writer_->Flush(!submitted);
    ReportWriteError();
    return written;
}

bool PrefStore::Close() {
    if (!writer_) return true;
    const bool written = Save();
    if (!written) Logger::Error("Preferences not written to '" + database_->Path() + "' are lost.");
    writer_.reset();
    database_.reset();
    return written;
}

void PrefStore::ReportWriteError() {
    if (auto error = writer_->TakeError()) {
        Logger::Error("Could not write preferences (kept in memory, will retry): " + *error);
    }
}

std::string PrefStore::Path() const { return database_ ? database_->Path() : std::string(); }

std::optional<std::string> PrefStore::KeptAside() const {
    return database_ ? database_->KeptAside() : std::nullopt;
}

}  // namespace engine
