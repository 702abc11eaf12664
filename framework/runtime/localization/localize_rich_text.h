#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/ui/text.h"

namespace LoomkitRuntime {

// Shows the localized text of `dictionaryKey` as it stands (rich-text marks kept, nothing
// trimmed) on the text of its object whenever it is enabled.
class LocalizeRichText : public engine::Behaviour {
public:
    void Awake() override;
    void OnEnable() override;

    engine::Text* text = nullptr;
    std::string dictionaryKey;  // scene value
};

}  // namespace LoomkitRuntime
