#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "framework/core/base/module_ref.h"
#include "framework/core/localization/i_localization_manager.h"
#include "framework/core/localization/language.h"
#include "framework/core/utility/format_arg.h"
#include "framework/runtime/components/loomkit_component.h"
#include "framework/runtime/localization/localization_helper_base.h"

namespace LoomkitRuntime {

// The scene side of localization: makes the helper, picks the device language at start,
// loads its texts on LoadData and gives the text of a key.
class LocalizationComponent : public LoomkitComponent {
public:
    // Registers the localization helper classes with the type registry (done on creation too).
    static void RegisterHelperTypes();

    void Awake() override;
    void Start() override;

    Loomkit::Language Language() const { return Manager().Language(); }
    void Language(Loomkit::Language language) { Manager().Language(language); }
    Loomkit::Language SystemLanguage() const { return Manager().SystemLanguage(); }
    void LoadData() { Manager().LoadData(); }

    std::string GetString(std::string_view key) { return Manager().GetString(key); }
    std::string GetString(std::string_view key, std::span<const Loomkit::FormatArg> args) {
        return Manager().GetString(key, args);
    }
    template <class... Args>
    requires(sizeof...(Args) > 0 &&
             (std::is_constructible_v<Loomkit::FormatArg, const Args&> && ...)) std::string
        GetString(std::string_view key, const Args&... args) {
        const std::array<Loomkit::FormatArg, sizeof...(Args)> list{Loomkit::FormatArg(args)...};
        return GetString(key, std::span<const Loomkit::FormatArg>(list));
    }

    // The registered localization component, or nullptr.
    static LocalizationComponent* Instance();

    // Scene settings.
    std::string m_LocalizationHelperTypeName = "LoomkitRuntime::DefaultLocalizationHelper";
    LocalizationHelperBase* m_CustomLocalizationHelper = nullptr;

    void OnDestroy() override;

private:
    // Throws once the framework has shut the module down.
    Loomkit::ILocalizationManager& Manager() const;

    Loomkit::ModuleRef<Loomkit::ILocalizationManager> m_LocalizationManager;
};

}  // namespace LoomkitRuntime
