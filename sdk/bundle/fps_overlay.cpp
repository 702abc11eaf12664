/*
 * Builds a canvas with two text labels once, then only toggles it and rewrites the frame-rate
 * text. Build has to run first: until then Show does nothing and Shown is false.
 */
#include "sdk/bundle/fps_overlay.h"

#include "engine/core/game_object.h"
#include "engine/core/layer_mask.h"
#include "engine/render/text_anchor.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace Kivrano {

void FpsOverlay::Build(engine::GameObject& parent) {
    // The root comes first because Label parents each text to it and copies its layer.
    m_Root = engine::GameObject::Create("FPS Overlay", parent.GetTransform());
    m_Root->Layer(engine::LayerMask::NameToLayer("UI"));
    auto* canvas = m_Root->AddComponent<engine::Canvas>();
    canvas->SetRenderMode(engine::RenderMode::ScreenSpaceOverlay);
    canvas->SortingOrder(SortingOrder);
    m_Fps = Label("FPS", 0.f);
    m_Dev = Label("Dev", 60.f);
    m_Dev->SetText(DevText);
    m_Root->SetActive(false);
}

engine::Text* FpsOverlay::Label(const char* name, float y) {
    engine::GameObject* object = engine::GameObject::Create(name, m_Root->GetTransform());
    object->Layer(m_Root->Layer());
    auto* rect = object->AddComponent<engine::RectTransform>();
    // Anchors and pivot all sit at the top left, so offsets count from that corner. Up is positive
    // there, hence the negated y: 60 puts the label 60 below the top.
    rect->AnchorMin({0.f, 1.f});
    rect->AnchorMax({0.f, 1.f});
    rect->Pivot({0.f, 1.f});
    rect->SizeDelta({200.f, 100.f});
    rect->AnchoredPosition({40.f, -y});
    auto* text = object->AddComponent<engine::Text>();
    text->FontSize(40);
    text->SetFontStyle(engine::FontStyle::Bold);
    text->SetColor({0.f, 1.f, 0.f, 1.f});
    text->Alignment(engine::TextAnchor::UpperLeft);
    text->HorizontalOverflow(engine::HorizontalWrapMode::Overflow);
    text->RaycastTarget(false);
    return text;
}

void FpsOverlay::Show(bool shown, const std::string& fpsText) {
    if (m_Root == nullptr) return;
    // Show may be called every frame, so the object and the text are touched only on a change.
    if (m_Root->ActiveSelf() != shown) m_Root->SetActive(shown);
    if (shown && m_Fps->GetText() != fpsText) m_Fps->SetText(fpsText);
}

bool FpsOverlay::Shown() const { return m_Root != nullptr && m_Root->ActiveSelf(); }

}  // namespace Kivrano
