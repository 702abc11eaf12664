/*
 * Turns one usable flag into the look of a button. Awake takes the flag from the wired button,
 * interactable(bool) changes it, and RefreshButtonInteractable paints it in the way
 * interacterableType selects. Awake has to run before the first refresh, because it finds the
 * picture and records the colour that a usable button returns to. The grey overlay object is built
 * only when the ChangeNewImage look is first painted.
 */
#include "ui/widgets/btn_take_interactable_component.h"

#include <string>

#include "engine/assets/field_reader.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

void BtnTakeInteractableComponent::ReadFields(engine::FieldReader& reader,
                                              BtnTakeInteractableComponent& component) {
    AutoAddListenerButton::ReadFields(reader, component);
    reader.Field("image", component.image);
    std::string graySprite;
    reader.Field("GraySprite", graySprite);
    // The sprite is given by name and loaded here; with no name GraySprite keeps the value it had,
    // which is null by default.
    if (!graySprite.empty()) component.GraySprite = engine::Sprite::Load(graySprite);
    reader.Field("NormalMaterial", component.NormalMaterial);
    reader.Field("GrayMaterial", component.GrayMaterial);
    reader.Field("interacterableType", component.interacterableType,
                 {{"None", InteracterableType::None},
                  {"ChangeImageColor", InteracterableType::ChangeImageColor},
                  {"ChangeNewImage", InteracterableType::ChangeNewImage},
                  {"ChangeShader", InteracterableType::ChangeShader}});
    reader.Field("interactableCanTouch", component.interactableCanTouch);
}

void BtnTakeInteractableComponent::Awake() {
    AutoAddListenerButton::Awake();
    if (image == nullptr) {
        // An image on this very object is passed over, so the first one found on another object
        // becomes the picture.
        for (engine::Image* child : GetComponentsInChildren<engine::Image>(true)) {
            if (child->GetGameObject() == GetGameObject()) continue;
            image = child;
            break;
        }
    }
    // The normal colour has to be read before a refresh greys the image. A list that already has
    // entries is kept as it is.
    if (GrayIamgeInfos.empty() && image != nullptr)
        GrayIamgeInfos.push_back({image, image->GetColor(), {0.5f, 0.5f, 0.5f, 1.f}});
    if (btn != nullptr) {
        btn->DisabledColor(engine::Color::white());
        // Set directly, without a repaint; Start does the first painting.
        m_interactable = btn->Interactable();
    }
}

void BtnTakeInteractableComponent::interactable(bool value) {
    // Setting the same value again does not repaint, so after changing a colour or the type call
    // RefreshButtonInteractable directly.
    if (value == m_interactable) return;
    m_interactable = value;
    // With interactableCanTouch the button keeps its own state and only the look changes.
    if (!interactableCanTouch && btn != nullptr) btn->Interactable(value);
    RefreshButtonInteractable();
}

void BtnTakeInteractableComponent::RefreshButtonInteractable() {
    switch (interacterableType) {
        case InteracterableType::ChangeShader:
            if (image != nullptr) image->SetColor(m_interactable ? NormalMaterial : GrayMaterial);
            break;
        case InteracterableType::ChangeNewImage:
            ShowGrayImage();
            break;
        case InteracterableType::ChangeImageColor:
            // An overlay left by ChangeNewImage would still show beside the coloured pictures. The
            // field is tested directly because GrapObj() would create the object.
            if (grapObj != nullptr) grapObj->SetActive(false);
            ColourImages();
            break;
        case InteracterableType::None:
            break;
    }
}

void BtnTakeInteractableComponent::ShowGrayImage() {
    // The overlay is created on the first call even if the button is usable, and is then hidden at
    // once.
    GrapObj()->SetActive(!m_interactable);
    if (image != nullptr && !GrayIamgeInfos.empty()) image->SetColor(GrayIamgeInfos[0].initColor);
}

void BtnTakeInteractableComponent::ColourImages() {
    for (const GrayIamgeInfo& info : GrayIamgeInfos)
        if (info.image != nullptr)
            info.image->SetColor(m_interactable ? info.initColor : info.grayColor);
}

engine::GameObject* BtnTakeInteractableComponent::GrapObj() {
    if (grapObj != nullptr) return grapObj;
    engine::Transform* parent = GetGameObject()->GetTransform();
    grapObj = engine::GameObject::Create(GrapObjName, parent);
    // As the first sibling it is drawn before the rest of the content, which stays visible on top
    // of it.
    grapObj->GetTransform()->SetSiblingIndex(0);
    auto* rect = grapObj->AddComponent<engine::RectTransform>();
    // Anchors on opposite corners with zero offsets stretch the overlay over the whole parent,
    // whatever its size.
    rect->AnchorMin({0.f, 0.f});
    rect->AnchorMax({1.f, 1.f});
    rect->OffsetMin({0.f, 0.f});
    rect->OffsetMax({0.f, 0.f});
    grapObj->GetTransform()->LocalPosition({0.f, 0.f, 0.f});
    grapObj->GetTransform()->LocalScale({1.f, 1.f, 1.f});
    auto* gray = grapObj->AddComponent<engine::Image>();
    if (image != nullptr) gray->SetType(image->GetType());
    gray->SetSprite(GraySprite);
    // The overlay is only a picture and takes no touches itself.
    gray->RaycastTarget(false);
    return grapObj;
}
