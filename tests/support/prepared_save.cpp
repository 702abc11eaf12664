/*
 * Fills the preferences from a Python script that describes a save. The script prints a JSON
 * object of keys, each with a type and a value, and the entries are written one at a time. Nothing
 * runs until the returned function is called.
 */
#include "support/prepared_save.h"

#include <array>
#include <cstdio>
#include <memory>
#include <stdexcept>

#include "engine/json/json_value.h"
#include "engine/prefs/player_prefs.h"

namespace testsupport {

namespace {

// Collects the command's standard output in full. The unique_ptr closes the pipe if an exception
// interrupts the reading; at the end it is released so that pclose runs once and its status can be
// checked.
std::string Run(const std::string& command) {
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (pipe == nullptr) throw std::runtime_error("cannot run: " + command);
    std::string text;
    std::array<char, 4096> buffer{};
    for (std::size_t n; (n = std::fread(buffer.data(), 1, buffer.size(), pipe.get())) > 0;)
        text.append(buffer.data(), n);
    if (pclose(pipe.release()) != 0) throw std::runtime_error("failed: " + command);
    return text;
}

void SetKey(const std::string& key, const engine::JsonValue& entry) {
    const engine::JsonValue* type = entry.Find("type");
    const engine::JsonValue* value = entry.Find("value");
    if (type == nullptr || value == nullptr)
        throw std::runtime_error("prepared key '" + key + "' has no type or value");
    // The preferences keep separate types, so the script's type picks the setter. A type other
    // than int or float is stored as text.
    if (type->AsString() == "int")
        engine::PlayerPrefs::SetInt(key, static_cast<int>(value->AsInteger()));
    else if (type->AsString() == "float")
        engine::PlayerPrefs::SetFloat(key, static_cast<float>(value->AsNumber()));
    else
        engine::PlayerPrefs::SetString(key, value->AsString());
}

}  // namespace

std::function<void()> PreparedSave(const std::string& arguments) {
    // Copies the arguments, because the function may run long after the caller's string is gone.
    return [arguments] {
        // The script path is quoted for folders with spaces; the arguments are not, so the shell
        // splits them into words.
        const std::string command =
            "python3 '" + std::string(SALON_SOURCE_DIR) + "/scripts/make_save.py' " + arguments;
        // The command is passed as the source name, so a parse error tells which call printed the
        // bad output.
        const engine::JsonValue keys = engine::JsonValue::Parse(Run(command), command);
        for (const auto& [key, entry] : keys.Members()) SetKey(key, entry);
    };
}

}  // namespace testsupport
