#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/math/color.h"

namespace engine {
class Button;
class FieldReader;
class GameObject;
class Text;
}  // namespace engine

// A button with a cost: while it cannot be used a cover shows and the cost turns red.
class BtnGoldComponent final : public engine::Behaviour {
public:
    engine::Button* m_button = nullptr;
    engine::GameObject* m_unactive = nullptr;
    engine::Text* lb_cost = nullptr;
    engine::Text* lb_cost2 = nullptr;
    bool NeedChaneglbColor = true;
    engine::Color m_interactableColor{1.f, 1.f, 1.f, 1.f};
    engine::Color m_unInteractableColor{1.f, 0.f, 0.f, 1.f};

    static void ReadFields(engine::FieldReader& reader, BtnGoldComponent& component);

    void Awake() override;
    void Start() override { RefreshButtonInteractable(); }

    bool interactable() const { return m_interactable; }
    void interactable(bool value);
    void SetMessage(const std::string& text);
    void RefreshButtonInteractable();

private:
    bool m_interactable = true;
};
