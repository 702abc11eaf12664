/*
 * Builds simple UI trees in code. Canvas turns an existing object into the root and returns the
 * transform to pass as parent; Node creates a placed child, and Stretch, Picture and Label each
 * add one image or text to such a node. The anchors decide whether a node follows its parent's
 * size or keeps its own.
 */
#include "ui/ui_panel_builder.h"

#include "engine/assets/resources.h"
#include "engine/core/game_object.h"
#include "engine/render/sprite.h"
#include "engine/render/text_anchor.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

engine::Transform* UiPanelBuilder::Canvas(engine::GameObject& owner, int sortingOrder) {
    owner.Layer(kUiLayer);
    auto* canvas = owner.AddComponent<engine::Canvas>();
    canvas->SetRenderMode(engine::RenderMode::ScreenSpaceOverlay);
    canvas->SortingOrder(sortingOrder);
    auto* scaler = owner.AddComponent<engine::CanvasScaler>();
    scaler->UiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->ReferenceResolution({750.f, 1334.f});
    // Expand scales by the smaller of the two screen ratios, so the canvas is never smaller than
    // the reference. A 1500 x 2001 screen has ratios 2 and 1.5; it scales by 1.5 and the canvas
    // becomes 1000 x 1334.
    scaler->MatchMode(engine::CanvasScaler::ScreenMatchMode::Expand);
    owner.AddComponent<engine::GraphicRaycaster>();
    return owner.GetTransform();
}

engine::RectTransform* UiPanelBuilder::Node(const std::string& name, engine::Transform* parent,
                                            engine::Vector2 anchorMin, engine::Vector2 anchorMax,
                                            engine::Vector2 anchored, engine::Vector2 size) {
    engine::GameObject* object = engine::GameObject::Create(name, parent);
    object->Layer(kUiLayer);
    auto* rect = object->AddComponent<engine::RectTransform>();
    // The anchors come first because size and position are measured against them. With both
    // anchors at one point, SizeDelta is the size itself; with anchors from 0 to 1 it is the
    // difference from the parent's size.
    rect->AnchorMin(anchorMin);
    rect->AnchorMax(anchorMax);
    rect->SizeDelta(size);
    rect->AnchoredPosition(anchored);
    return rect;
}

namespace {

engine::Image* AddImage(engine::RectTransform* rect, engine::Color color) {
    auto* image = rect->GetGameObject()->AddComponent<engine::Image>();
    // The sprite is multiplied by the colour, so one white picture serves for every tint.
    image->SetSprite(engine::Sprite::Load(engine::Resources::Root() + "/Sprites/ui_white.png"));
    image->SetColor(color);
    return image;
}

}  // namespace

engine::Image* UiPanelBuilder::Stretch(const std::string& name, engine::Transform* parent,
                                       engine::Color color) {
    // Anchors on opposite corners with a zero size difference make the image follow its parent
    // when that is resized.
    return AddImage(Node(name, parent, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {0.f, 0.f}), color);
}

engine::Image* UiPanelBuilder::Picture(const std::string& name, engine::Transform* parent,
                                       engine::Vector2 anchored, engine::Vector2 size,
                                       engine::Color color) {
    return AddImage(Node(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, anchored, size), color);
}

engine::Text* UiPanelBuilder::Label(const std::string& name, engine::Transform* parent,
                                    engine::Vector2 anchored, engine::Vector2 size,
                                    const std::string& text, int fontSize) {
    auto* label = Node(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, anchored, size)
                      ->GetGameObject()
                      ->AddComponent<engine::Text>();
    label->SetText(text);
    label->FontSize(fontSize);
    label->Alignment(engine::TextAnchor::MiddleCenter);
    // Labels let pointer hits through, so text lying over a button does not take its clicks.
    label->RaycastTarget(false);
    return label;
}
