#pragma once

#include <string>

#include "engine/core/behaviour.h"

namespace engine {
class FieldReader;
class GameObject;
}  // namespace engine

class CustomLabel;

// The icon that goes with a cost or a reward text: gold, diamond, video or another one.
class TextTaskImageComponent final : public engine::Behaviour {
public:
    enum class ImageType { None = 0, Gold = 1, Diamond = 2, Video = 3, Other = 4 };

    CustomLabel* lb_Text = nullptr;
    engine::GameObject* Gold = nullptr;
    engine::GameObject* Diamond = nullptr;
    engine::GameObject* Video = nullptr;
    engine::GameObject* Other = nullptr;

    static void ReadFields(engine::FieldReader& reader, TextTaskImageComponent& component);

    void Awake() override;
    // Shows the icon of the type and hides the others (None hides all).
    void ShowImageType(ImageType type);
    void SetMessage(const std::string& text);
};
