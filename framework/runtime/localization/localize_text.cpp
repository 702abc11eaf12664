/*
 * Looks the key up again on every enable, so a language changed while the object was disabled
 * shows when it is next enabled.
 */
#include "framework/runtime/localization/localize_text.h"

#include "engine/core/game_object.h"
#include "framework/runtime/localization/localization_component.h"

namespace LoomkitRuntime {

namespace {

std::string Trimmed(const std::string& text) {
    constexpr const char* kSpace = " \t\r\n\v\f";
    // For " ab\n" first is 1 and the last match is 2, so 2 - 1 + 1 = 2 characters are kept.
    const std::size_t first = text.find_first_not_of(kSpace);
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

}  // namespace

void LocalizeText::Awake() { text = GetGameObject()->GetComponent<engine::Text>(); }

void LocalizeText::OnEnable() {
    LocalizationComponent* localization = LocalizationComponent::Instance();
    // A missing component, key or text leaves the shown text as it was, without a log entry.
    if (!localization || dictionaryKey.empty() || !text) return;
    text->SetText(Trimmed(localization->GetString(dictionaryKey)));
}

}  // namespace LoomkitRuntime
