/*
 * Keeps the texts of one current language in a single package shared by the whole process.
 * SetLanguage reads a catalog file through ReadCatalog and swaps it in, after which GetTranslation
 * looks keys up in memory. A custom catalog folder has to be set before SetLanguage, as changing
 * it reloads nothing.
 */
#include "engine/localization/localization_package.h"

#include "engine/assets/resources.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <map>
#include <stdexcept>
#include <utility>

namespace engine {

namespace {

struct Package {
    std::string folder;
    std::string name;
    std::string code;
    // The transparent std::less<> lets GetTranslation search with a string_view without building a
    // std::string.
    std::map<std::string, std::string, std::less<>> texts;
};

Package& ThePackage() {
    static Package package;
    return package;
}

std::map<std::string, std::string, std::less<>> ReadCatalog(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error(path + ": localization catalog not found");
    nlohmann::json json;
    try {
        json = nlohmann::json::parse(in);
    } catch (const nlohmann::json::parse_error& e) {
        throw std::runtime_error(path + ": not valid JSON (" + e.what() + ")");
    }
    if (!json.is_object()) throw std::runtime_error(path + ": expected an object of key -> text");
    std::map<std::string, std::string, std::less<>> texts;
    for (const auto& [key, value] : json.items()) {
        // One value that is not a text rejects the whole catalog, so nested objects and numbers
        // are not allowed.
        if (!value.is_string())
            throw std::runtime_error(path + ": key '" + key + "' must map to a text");
        texts.emplace(key, value.get<std::string>());
    }
    return texts;
}

}  // namespace

void LocalizationPackage::SetCatalogFolder(std::string folder) {
    ThePackage().folder = std::move(folder);
}

std::string LocalizationPackage::CatalogFolder() {
    if (!ThePackage().folder.empty()) return ThePackage().folder;
    // Worked out on each call, so the default follows the current Resources root.
    return Resources::Root() + "/Localization";
}

void LocalizationPackage::SetLanguage(const std::string& displayName, const std::string& code) {
    // Reads into a local first: if this throws, the package has not been touched yet. Moving it
    // below the assignments would break that guarantee.
    auto texts = ReadCatalog(CatalogFolder() + "/" + code + ".json");
    Package& package = ThePackage();
    package.texts = std::move(texts);
    package.name = displayName;
    package.code = code;
}

const std::string& LocalizationPackage::LanguageName() { return ThePackage().name; }

const std::string& LocalizationPackage::LanguageCode() { return ThePackage().code; }

// The pointer leads into the current catalog and dangles once SetLanguage replaces it or Reset
// clears it; copy the text to keep it longer.
const std::string* LocalizationPackage::GetTranslation(std::string_view key) {
    const auto& texts = ThePackage().texts;
    auto found = texts.find(key);
    return found == texts.end() ? nullptr : &found->second;
}

std::size_t LocalizationPackage::Count() { return ThePackage().texts.size(); }

// Keeps the catalog folder, so a later SetLanguage reads from the same place.
void LocalizationPackage::Reset() {
    Package& package = ThePackage();
    package.name.clear();
    package.code.clear();
    package.texts.clear();
}

}  // namespace engine
