#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/color.h"
#include "framework/runtime/ui/auto_add_listener_button.h"

namespace engine {
class FieldReader;
class GameObject;
class Image;
class Sprite;
}  // namespace engine

// One picture of a button and its colours when usable and when greyed.
struct GrayIamgeInfo {
    engine::Image* image = nullptr;
    engine::Color initColor{0.5f, 0.5f, 0.5f, 1.f};
    engine::Color grayColor{0.5f, 0.5f, 0.5f, 1.f};
};

enum class InteracterableType {
    None = 0,
    ChangeImageColor = 1,
    ChangeNewImage = 2,
    ChangeShader = 3
};

// A wired button that greys itself while not interactable: by colouring its pictures, by a
// grey picture laid under its content, or by the grey look of its image. With
// interactableCanTouch it still takes clicks while it looks disabled.
class BtnTakeInteractableComponent : public LoomkitRuntime::AutoAddListenerButton {
public:
    static constexpr const char* GrapObjName = "grapObj";

    std::vector<GrayIamgeInfo> GrayIamgeInfos;
    engine::Image* image = nullptr;
    std::shared_ptr<engine::Sprite> GraySprite;
    // The engine draws no materials: the two looks of ChangeShader are colours of the image.
    engine::Color NormalMaterial{1.f, 1.f, 1.f, 1.f};
    engine::Color GrayMaterial{0.5f, 0.5f, 0.5f, 1.f};
    InteracterableType interacterableType = InteracterableType::ChangeImageColor;
    bool interactableCanTouch = false;
    engine::GameObject* grapObj = nullptr;

    static void ReadFields(engine::FieldReader& reader, BtnTakeInteractableComponent& component);

    void Awake() override;
    void Start() override { RefreshButtonInteractable(); }

    bool interactable() const { return m_interactable; }
    void interactable(bool value);
    virtual void RefreshButtonInteractable();

protected:
    bool m_interactable = true;

private:
    void ShowGrayImage();
    void ColourImages();
    engine::GameObject* GrapObj();
};
