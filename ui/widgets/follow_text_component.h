#pragma once

#include "engine/core/behaviour.h"

namespace engine {
class FieldReader;
class RectTransform;
class Text;
}  // namespace engine

// Keeps an icon just left of a text whose width changes (a cost with its coin), and can keep
// the pair centred on CenterPos.
class FollowTextComponent final : public engine::Behaviour {
public:
    float space = 0.f;
    bool isCenter = false;
    float CenterPos = 0.f;
    engine::RectTransform* followNode = nullptr;
    engine::RectTransform* selfRectTransform = nullptr;
    engine::Text* lb_Text = nullptr;
    engine::Text* lb_Tmp = nullptr;

    static void ReadFields(engine::FieldReader& reader, FollowTextComponent& component);

    void Awake() override;
    void Update() override { Follow(); }
    void Follow();

private:
    float TextWidth() const;
};
