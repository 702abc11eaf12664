#include "framework/runtime/localization/localize_rich_text.h"

#include "engine/core/game_object.h"
#include "framework/runtime/components/log.h"
#include "framework/runtime/localization/localization_component.h"

namespace LoomkitRuntime {

void LocalizeRichText::Awake() { text = GetGameObject()->GetComponent<engine::Text>(); }

// No trimming and no key check; a scene without localization or an object without a text
// is reported instead of failing.
void LocalizeRichText::OnEnable() {
    LocalizationComponent* localization = LocalizationComponent::Instance();
    if (!localization || !text) {
        Log::Error("LocalizeRichText on '{0}' has no localization component or text.",
                   GetGameObject()->Name());
        return;
    }
    text->SetText(localization->GetString(dictionaryKey));
}

}  // namespace LoomkitRuntime
