#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/ui/text.h"

namespace LoomkitRuntime {

// Shows the localized text of `dictionaryKey` (white space trimmed) on the text of its
// object whenever it is enabled.
class LocalizeText : public engine::Behaviour {
public:
    void Awake() override;
    void OnEnable() override;

    engine::Text* text = nullptr;
    std::string dictionaryKey;  // scene value
};

}  // namespace LoomkitRuntime
