// salon-save: inspect and edit a Salon save file.
#include "engine/prefs/pref_store.h"
#include "engine/prefs/pref_store_error.h"
#include "engine/prefs/pref_value.h"

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <charconv>
#include <climits>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <limits>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>

using engine::PrefStore;
using engine::PrefType;
using engine::PrefValue;
using nlohmann::json;

namespace {

// A failure the user can act on; main prints it and exits with status 1.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// `create` only decides whether a missing path is accepted. Without it the path is checked before
// PrefStore is built, so a mistyped name ends in a Failure instead of reaching the constructor.
std::unique_ptr<PrefStore> OpenStore(const std::string& path, bool create) {
    if (!create && !std::filesystem::exists(path))
        throw Failure("'" + path + "': no such save file");
    try {
        return std::make_unique<PrefStore>(path, engine::DamagedSave::Refuse);
    } catch (const engine::PrefStoreError& error) {
        // Only the integrity failure gets the longer message; other open errors pass on the
        // store's own text.
        if (error.Damaged()) {
            throw Failure(std::string(error.what()) +
                          "; the file fails the integrity check and was left untouched");
        }
        throw Failure(error.what());
    }
}

// Save reports trouble through its return value. Every editing command ends here, because ignoring
// a false would exit with status 0 for a change that was not written.
void SaveOrFail(PrefStore& store) {
    if (!store.Save()) throw Failure("'" + store.Path() + "': could not write the change");
}

std::string FloatText(float value) {
    char text[64];
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

// Strings come back raw, which is what Get prints; Dump needs them quoted and does that itself.
std::string ValueText(const PrefValue& value) {
    switch (value.Type()) {
        case PrefType::Int:
            return std::to_string(value.AsInt());
        case PrefType::Float:
            return FloatText(value.AsFloat());
        case PrefType::String:
            return value.AsString();
    }
    return {};
}

// The whole text must be the number: "12" gives 12, while "12x" stops at the x and gives nullopt.
// Empty text, leading spaces, a leading plus sign and values out of range for Number are refused
// too.
template <typename Number>
std::optional<Number> ParseNumber(const std::string& text) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

PrefValue ParseValue(const std::string& typeName, const std::string& text) {
    const std::optional<PrefType> type = PrefValue::ParseTypeName(typeName);
    if (!type) throw Failure("type '" + typeName + "' is not one of int, float, string");
    switch (*type) {
        case PrefType::Int:
            if (auto value = ParseNumber<int>(text)) return PrefValue::Int(*value);
            throw Failure("value '" + text + "' is not an int (a whole number from " +
                          std::to_string(INT_MIN) + " to " + std::to_string(INT_MAX) + ")");
        case PrefType::Float:
            if (auto value = ParseNumber<float>(text)) return PrefValue::Float(*value);
            throw Failure("value '" + text + "' is not a float");
        case PrefType::String:
            return PrefValue::String(text);
    }
    // Reached only if the type is none of the three enumerators, since each case above returns or
    // throws.
    throw Failure("type '" + typeName + "' is not one of int, float, string");
}

// JSON has no NaN or infinities; they travel as these texts.
json FloatJson(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // The shortest text that reads back as the same float, unless going through a double spoils it.
    const double shortest = std::stod(FloatText(value));
    // For 0.1f the text gives the double 0.1, so the JSON shows 0.1; widening the float directly
    // would show 0.10000000149011612. The fallback is longer but exact, as every float fits in a
    // double.
    return static_cast<float>(shortest) == value ? shortest : static_cast<double>(value);
}

// The type name travels with the value because a JSON number alone does not tell an int 1 from a
// float 1. ValueFromJson reads the same two fields back.
json ValueJson(const PrefValue& value) {
    json entry = {{"type", PrefValue::TypeName(value.Type())}};
    switch (value.Type()) {
        case PrefType::Int:
            entry["value"] = value.AsInt();
            break;
        case PrefType::Float:
            entry["value"] = FloatJson(value.AsFloat());
            break;
        case PrefType::String:
            entry["value"] = value.AsString();
            break;
    }
    return entry;
}

std::optional<float> FloatFromJson(const json& value) {
    if (value.is_number()) {
        const double number = value.get<double>();
        // Halfway between the largest float and the next power of two: from there on it would round
        // to infinity.
        constexpr double kFloatLimit = 0x1.ffffffp+127;
        // 3.4028235e38 is slightly above the largest float but below the limit, so it is kept and
        // rounds down to that float; 1e39 is refused.
        if (std::fabs(number) >= kFloatLimit) return std::nullopt;
        return static_cast<float>(number);
    }
    // Comparing JSON of another kind, such as null or an array, with a text is simply false, so no
    // type check is needed before falling through to nullopt. The spellings must match those
    // FloatJson writes.
    if (value == "NaN") return std::numeric_limits<float>::quiet_NaN();
    if (value == "Infinity") return std::numeric_limits<float>::infinity();
    if (value == "-Infinity") return -std::numeric_limits<float>::infinity();
    return std::nullopt;
}

PrefValue ValueFromJson(const std::string& file, const std::string& key, const json& entry) {
    const std::string where = "'" + file + "': key '" + key + "': ";
    // The order matters: `entry` is const, so operator[] cannot add a missing key and must not be
    // used until contains has confirmed it.
    if (!entry.is_object() || !entry.contains("type") || !entry.contains("value") ||
        !entry["type"].is_string()) {
        throw Failure(where + "expected an object with \"type\" and \"value\"");
    }
    const std::string typeName = entry["type"].get<std::string>();
    const json& value = entry["value"];
    // An unknown type name is sent to the String case, which compares the name again and rejects
    // it. For example "bool" parses to nothing, becomes String here, and fails there because it is
    // not "string".
    switch (PrefValue::ParseTypeName(typeName).value_or(PrefType::String)) {
        case PrefType::Int:
            // The unsigned test catches numbers too big for long long: 18446744073709551615 would
            // read as -1 and pass both range checks. A number written as 1.0 is not an integer to
            // the parser and is refused.
            if (value.is_number_integer() && value.get<long long>() >= INT_MIN &&
                value.get<long long>() <= INT_MAX &&
                !(value.is_number_unsigned() && value.get<unsigned long long>() > INT_MAX)) {
                return PrefValue::Int(static_cast<int>(value.get<long long>()));
            }
            throw Failure(where + "expected a whole number from " + std::to_string(INT_MIN) +
                          " to " + std::to_string(INT_MAX));
        case PrefType::Float:
            if (auto number = FloatFromJson(value)) return PrefValue::Float(*number);
            throw Failure(where +
                          "expected a float-sized number, \"NaN\", \"Infinity\" or \"-Infinity\"");
        case PrefType::String:
            if (typeName != "string")
                throw Failure(where + "type '" + typeName + "' is not one of int, float, string");
            if (value.is_string()) return PrefValue::String(value.get<std::string>());
            throw Failure(where + "expected a text");
    }
    throw Failure(where + "type '" + typeName + "' is not one of int, float, string");
}

std::string ReadFile(const std::string& file) {
    if (file == "-")
        return {std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>()};
    std::ifstream in(file, std::ios::binary);
    if (!in) throw Failure("'" + file + "': cannot read it");
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const std::string& file, const std::string& text) {
    if (file == "-") {
        std::cout << text;
        return;
    }
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
    // Closing flushes the buffer, so a full disk may show up only now. The stream is therefore
    // tested after close; leaving the close to the destructor would lose the error.
    out.close();
    if (!out) throw Failure("'" + file + "': cannot write it");
}

void Dump(const std::string& path) {
    const auto store = OpenStore(path, false);
    for (const auto& [key, value] : store->Entries()) {
        // Quoting strings as JSON escapes tabs and line breaks inside a value, which would
        // otherwise split the row.
        const std::string text =
            value.Type() == PrefType::String ? json(value.AsString()).dump() : ValueText(value);
        std::cout << key << '\t' << PrefValue::TypeName(value.Type()) << '\t' << text << '\n';
    }
}

void Get(const std::string& path, const std::string& key) {
    const auto store = OpenStore(path, false);
    const std::optional<PrefValue> value = store->Get(key);
    if (!value) throw Failure("'" + path + "': no key '" + key + "'");
    std::cout << ValueText(*value) << '\n';
}

void Set(const std::string& path, const std::string& key, const std::string& type,
         const std::string& text) {
    // Parsed before the store is opened, so a bad type or value fails without touching the save.
    const PrefValue value = ParseValue(type, text);
    const auto store = OpenStore(path, true);
    store->Set(key, value);
    SaveOrFail(*store);
}

void Remove(const std::string& path, const std::string& key) {
    const auto store = OpenStore(path, false);
    // A missing key is reported as a failure rather than passed over, and nothing is saved.
    if (!store->HasKey(key)) throw Failure("'" + path + "': no key '" + key + "'");
    store->DeleteKey(key);
    SaveOrFail(*store);
}

void Export(const std::string& path, const std::string& file) {
    const auto store = OpenStore(path, false);
    // A default json value is null; starting from an object makes an empty store export as {},
    // which Import accepts.
    json document = json::object();
    for (const auto& [key, value] : store->Entries()) document[key] = ValueJson(value);
    // The document is turned into text before WriteFile truncates the target. dump throws on
    // strings that are not valid UTF-8, and in that case an existing file keeps its content.
    WriteFile(file, document.dump(2) + "\n");
}

// Sets every key of the file (other keys stay), all in one transaction, after
// every entry has been checked.
void Import(const std::string& path, const std::string& file) {
    json document;
    try {
        document = json::parse(ReadFile(file));
    } catch (const json::parse_error& error) {
        throw Failure("'" + file + "': not valid JSON: " + error.what());
    }
    // items() also walks arrays, naming the elements "0", "1" and so on, so an array would
    // otherwise be imported under those keys.
    if (!document.is_object()) throw Failure("'" + file + "': expected an object of keys");
    std::vector<std::pair<std::string, PrefValue>> values;
    for (const auto& [key, entry] : document.items())
        values.emplace_back(key, ValueFromJson(file, key, entry));
    const auto store = OpenStore(path, true);
    for (const auto& [key, value] : values) store->Set(key, value);
    SaveOrFail(*store);
    // Counts the keys in the file, including those whose value did not change. A key repeated in
    // the JSON counts once, with its last value.
    std::cerr << "imported " << values.size() << " keys into '" << path << "'\n";
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("Inspects and edits a Salon save file.", "salon-save");
    // Exactly one subcommand must be given, so one of the branches at the end runs and the
    // subcommands can share the variables below.
    app.require_subcommand(1);
    std::string path, key, type, value, file;
    app.add_option("PATH", path, "the save file (save.db)")->required();

    auto* dump =
        app.add_subcommand("dump", "list every key: key, type, value (texts as JSON strings)");
    auto* get = app.add_subcommand("get", "print the value of KEY");
    get->add_option("KEY", key)->required();
    auto* set = app.add_subcommand("set", "set KEY to a value of the type int, float or string");
    set->add_option("KEY", key)->required();
    set->add_option("TYPE", type, "int, float or string")
        ->required()
        ->check(CLI::IsMember({"int", "float", "string"}));
    set->add_option("VALUE", value)->required();
    auto* rm = app.add_subcommand("rm", "delete KEY");
    rm->add_option("KEY", key)->required();
    auto* exportCommand = app.add_subcommand(
        "export", "write every key with its type as JSON to FILE (- for stdout)");
    exportCommand->add_option("FILE", file)->required();
    auto* importCommand =
        app.add_subcommand("import", "set every key of the JSON FILE (- for stdin); others stay");
    importCommand->add_option("FILE", file)->required();

    const std::set<std::string> commands = {"dump", "get", "set", "rm", "export", "import"};
    // PATH comes first, so the command is expected in argv[2]. Checking it before the parser runs
    // gives `save.db lst` a message listing the valid commands; arguments starting with a dash,
    // such as --help, are left to the parser.
    if (argc >= 3 && argv[2][0] != '-' && !commands.contains(argv[2])) {
        std::cerr << "salon-save: unknown command '" << argv[2]
                  << "' (expected dump, get, set, rm, export or import)\n"
                  << "Run with --help for more information.\n";
        return 2;
    }
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) { return app.exit(error); }

    try {
        if (dump->parsed()) Dump(path);
        if (get->parsed()) Get(path, key);
        if (set->parsed()) Set(path, key, type, value);
        if (rm->parsed()) Remove(path, key);
        if (exportCommand->parsed()) Export(path, file);
        if (importCommand->parsed()) Import(path, file);
    } catch (const std::exception& error) {
        std::cerr << "salon-save: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
