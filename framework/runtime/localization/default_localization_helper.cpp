/*
 * Loads one language's texts from the data table into a dictionary and answers lookups from it.
 * LoadLocalization picks a column through Field and copies each row's text; both GetString
 * overloads pass the outcome of Find, which is null for an unknown key, to
 * LocalizedString::Compose.
 */
#include "framework/runtime/localization/default_localization_helper.h"

#include "framework/core/base/loomkit_entry.h"
#include "framework/core/base/loomkit_exception.h"
#include "framework/core/localization/localized_string.h"
#include "framework/core/table/i_data_table_manager.h"
#include "framework/runtime/components/log.h"

namespace LoomkitRuntime {

const std::string* DefaultLocalizationHelper::Field(const Loomkit::LanguageConfigInfo& row,
                                                    Loomkit::Language language) {
    switch (language) {
        case Loomkit::Language::ChineseSimplified:
            return &row.ChineseSimplified;
        case Loomkit::Language::English:
            return &row.English;
        default:
            return nullptr;
    }
}

void DefaultLocalizationHelper::LoadLocalization(Loomkit::Language language) {
    // Cleared before the table is looked for, so a load without a table leaves no texts, not those
    // of the previous language.
    m_Dictionary.clear();
    auto* tables = Loomkit::LoomkitEntry::FindModule<Loomkit::IDataTableManager>();
    const auto* table = tables ? tables->GetDataTable<Loomkit::LanguageConfigInfo>() : nullptr;
    if (!table) return;
    for (const Loomkit::LanguageConfigInfo* row : table->GetAllDataRows()) {
        const std::string* text = Field(*row, language);
        if (!text) {
            // Changing the parameter itself makes later rows take the English case directly: with
            // three rows and an unsupported language, Field returns null for the first row only.
            language = Loomkit::Language::English;
            text = &row->English;
        }
        // A repeated key keeps its first text rather than failing the whole load.
        if (!m_Dictionary.emplace(row->Key, *text).second)
            Log::Warning(
                "Localization key '{0}' is repeated in LanguageConfig; row {1} is ignored.",
                row->Key, row->ID);
    }
}

const std::string* DefaultLocalizationHelper::Find(std::string_view key) const {
    if (key.empty()) throw Loomkit::LoomkitException("Key is invalid.");
    // The map's std::less<> comparator allows searching with a string_view, without building a
    // std::string for each lookup.
    auto found = m_Dictionary.find(key);
    return found == m_Dictionary.end() ? nullptr : &found->second;
}

std::string DefaultLocalizationHelper::GetString(std::string_view key) {
    return Loomkit::LocalizedString::Compose(key, Find(key));
}

std::string DefaultLocalizationHelper::GetString(std::string_view key,
                                                 std::span<const Loomkit::FormatArg> args) {
    return Loomkit::LocalizedString::Compose(key, Find(key), args);
}

}  // namespace LoomkitRuntime
