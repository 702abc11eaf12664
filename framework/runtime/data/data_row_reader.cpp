/*
 * Reads typed fields out of one JSON row and rejects whatever does not fit. A Field or Asset call
 * first gets the value through Require or RequireList, then checks its kind and range, and only
 * then converts it. Failures go through Fail, directly or by way of WrongType, so that messages
 * share one form with file, row and field. The row constructor's own check is the exception, as no
 * field is involved yet.
 */
#include "framework/runtime/data/data_row_reader.h"

#include <cmath>
#include <limits>
#include <stdexcept>
#include <utility>

#include "engine/assets/asset_path.h"
#include "framework/runtime/data/data_row_error.h"

namespace LoomkitRuntime {

// The row is kept by reference, so it must outlive the reader; the file name is the reader's own
// copy.
DataRowReader::DataRowReader(const engine::JsonValue& row, std::string file, int rowIndex)
    : m_Row(row), m_File(std::move(file)), m_RowIndex(rowIndex) {
    if (!m_Row.IsObject()) {
        throw DataRowError(m_File + ": row " + std::to_string(m_RowIndex) +
                           ": expected an object, found " +
                           engine::JsonValue::KindName(m_Row.GetKind()));
    }
}

void DataRowReader::Field(const char* name, int& out) { out = ReadInt(name, Require(name)); }

void DataRowReader::Field(const char* name, float& out) {
    const double value = ReadNumber(name, Require(name));
    // Converting a finite double beyond float's range is undefined behaviour, so 1e39 is refused
    // here (the largest float is about 3.4e38). Infinities can be converted and pass this test.
    if (std::isfinite(value) && std::fabs(value) > std::numeric_limits<float>::max()) {
        Fail(name, "is out of range for a float");
    }
    out = static_cast<float>(value);
}

void DataRowReader::Field(const char* name, double& out) { out = ReadNumber(name, Require(name)); }

void DataRowReader::Field(const char* name, std::string& out) {
    const engine::JsonValue& value = Require(name);
    if (!value.IsString()) WrongType(name, "a text", value);
    out = value.AsString();
}

// The old content goes only once the value is known to be a list. If a later item fails, out keeps
// the items read before it: for [1, 2, "x"] it holds 1 and 2 when the error is thrown.
void DataRowReader::Field(const char* name, std::vector<int>& out) {
    const engine::JsonValue& list = RequireList(name);
    out.clear();
    for (const engine::JsonValue& item : list.Items()) out.push_back(ReadInt(name, item));
}

void DataRowReader::Field(const char* name, std::vector<double>& out) {
    const engine::JsonValue& list = RequireList(name);
    out.clear();
    for (const engine::JsonValue& item : list.Items()) out.push_back(ReadNumber(name, item));
}

void DataRowReader::Asset(const char* name, std::string& out) {
    const engine::JsonValue& value = Require(name);
    if (!value.IsString()) WrongType(name, "an asset path", value);
    // An empty text stands for no asset and skips Normalise.
    if (value.AsString().empty()) {
        out.clear();
        return;
    }
    // The path error knows nothing of the row, so it is rethrown as a DataRowError with file, row
    // and field.
    try {
        out = engine::AssetPath::Normalise(value.AsString());
    } catch (const std::invalid_argument& e) {
        Fail(name, std::string("is not an asset path: ") + e.what());
    }
}

// A missing field is an error, not a default. The reference returned points into the row.
const engine::JsonValue& DataRowReader::Require(const char* name) const {
    const engine::JsonValue* value = m_Row.Find(name);
    if (value == nullptr) Fail(name, "is missing");
    return *value;
}

const engine::JsonValue& DataRowReader::RequireList(const char* name) const {
    const engine::JsonValue& value = Require(name);
    if (!value.IsArray()) WrongType(name, "a list", value);
    return value;
}

// The value is read as 64 bits and then range checked, so 2147483648 is refused instead of
// wrapping to a negative number.
int DataRowReader::ReadInt(const char* name, const engine::JsonValue& value) const {
    if (!value.IsInteger()) WrongType(name, "an integer", value);
    const std::int64_t number = value.AsInteger();
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) {
        Fail(name, "is out of range for an int: " + std::to_string(number));
    }
    return static_cast<int>(number);
}

double DataRowReader::ReadNumber(const char* name, const engine::JsonValue& value) const {
    if (!value.IsNumber()) WrongType(name, "a number", value);
    return value.AsNumber();
}

// Throws in every case, which lets callers go on without a return after a failed check.
void DataRowReader::Fail(const char* name, const std::string& problem) const {
    throw DataRowError(m_File + ": row " + std::to_string(m_RowIndex) + ": field '" + name + "' " +
                       problem);
}

void DataRowReader::WrongType(const char* name, const char* expected,
                              const engine::JsonValue& value) const {
    Fail(name, std::string("must be ") + expected + ", found " +
                   engine::JsonValue::KindName(value.GetKind()));
}

}  // namespace LoomkitRuntime
