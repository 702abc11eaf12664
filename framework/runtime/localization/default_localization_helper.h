#pragma once

#include <map>
#include <string>

#include "framework/core/table/language_config_info.h"
#include "framework/runtime/localization/localization_helper_base.h"

namespace LoomkitRuntime {

// Texts from the LanguageConfig table: each row's field named like the language gives the
// row key's text; a language the table has no field for reads English from then on.
class DefaultLocalizationHelper : public LocalizationHelperBase {
public:
    void LoadLocalization(Loomkit::Language language) override;
    // An empty key throws LoomkitException "Key is invalid.".
    std::string GetString(std::string_view key) override;
    std::string GetString(std::string_view key, std::span<const Loomkit::FormatArg> args) override;

    std::size_t Count() const { return m_Dictionary.size(); }

private:
    static const std::string* Field(const Loomkit::LanguageConfigInfo& row,
                                    Loomkit::Language language);
    const std::string* Find(std::string_view key) const;

    std::map<std::string, std::string, std::less<>> m_Dictionary;
};

}  // namespace LoomkitRuntime
