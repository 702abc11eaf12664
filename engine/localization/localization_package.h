#pragma once

#include <string>
#include <string_view>

namespace engine {

// The game's text catalogs: one JSON object of key -> text per language code, in
// "<catalog folder>/<code>.json". Choosing a language loads its catalog.
class LocalizationPackage {
public:
    // Folder of the catalogs; by default "Localization" in the assets folder of Resources.
    static void SetCatalogFolder(std::string folder);
    static std::string CatalogFolder();

    // Loads the catalog of `code`. A missing or malformed catalog throws std::runtime_error
    // naming the file (and the key) and leaves the current language as it was.
    static void SetLanguage(const std::string& displayName, const std::string& code);
    static const std::string& LanguageName();
    static const std::string& LanguageCode();

    // The text of the key in the current language, or nullptr.
    static const std::string* GetTranslation(std::string_view key);
    static std::size_t Count();
    // Forgets the language and its texts.
    static void Reset();
};

}  // namespace engine
