#include "engine/app/presentation_template_types.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset_path.h"
#include "engine/assets/resources.h"
#include "engine/assets/template_fields.h"
#include "engine/render/blob_shadow.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/virtual_camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

namespace engine {

namespace {

// Reads one field through an accessor pair, keeping the value when the template leaves it out.
template <class C, class V>
void Property(FieldReader& r, const char* name, C& c, V (C::*get)() const, void (C::*set)(V)) {
    V value = (c.*get)();
    r.Field(name, value);
    (c.*set)(value);
}

template <class C, class E>
void EnumProperty(FieldReader& r, const char* name, C& c, E (C::*get)() const, void (C::*set)(E),
                  std::initializer_list<std::pair<std::string_view, E>> names) {
    E value = (c.*get)();
    r.Field(name, value, names);
    (c.*set)(value);
}

std::string FullName(const char* name) { return std::string("engine::") + name; }

void GraphicFields(FieldReader& r, Graphic& g) {
    Property<Graphic, Color>(r, "color", g, &Graphic::GetColor, &Graphic::SetColor);
    Property<Graphic, bool>(r, "raycastTarget", g, &Graphic::RaycastTarget, &Graphic::RaycastTarget);
}

// "Sprites/ui_panel": a PNG under the assets folder, without its extension.
void SpriteField(FieldReader& r, Image& image) {
    std::string path;
    r.Field("sprite", path);
    if (path.empty()) return;
    std::shared_ptr<Sprite> sprite = Sprite::Load(AssetPath::Under(Resources::Root(), path + ".png").string());
    if (sprite == nullptr) throw std::runtime_error("sprite '" + path + "' cannot be loaded");
    image.SetSprite(std::move(sprite));
}

}  // namespace

void PresentationTemplateTypes::Register() {
    TypeRegistry::Register<Graphic, Behaviour>("Graphic", FullName("Graphic"));
    TypeRegistry::Register<Selectable, Behaviour>("Selectable", FullName("Selectable"));

    TemplateFields::Register<RectTransform>("RectTransform", [](FieldReader& r, RectTransform& t) {
        Property<RectTransform, Vector2>(r, "anchorMin", t, &RectTransform::AnchorMin, &RectTransform::AnchorMin);
        Property<RectTransform, Vector2>(r, "anchorMax", t, &RectTransform::AnchorMax, &RectTransform::AnchorMax);
        Property<RectTransform, Vector2>(r, "pivot", t, &RectTransform::Pivot, &RectTransform::Pivot);
        Property<RectTransform, Vector2>(r, "sizeDelta", t, &RectTransform::SizeDelta, &RectTransform::SizeDelta);
        Property<RectTransform, Vector2>(r, "anchoredPosition", t, &RectTransform::AnchoredPosition,
                                         &RectTransform::AnchoredPosition);
    }, FullName("RectTransform"));

    TemplateFields::Register<Canvas, Behaviour>("Canvas", [](FieldReader& r, Canvas& c) {
        EnumProperty<Canvas, RenderMode>(r, "renderMode", c, &Canvas::GetRenderMode, &Canvas::SetRenderMode,
                                         {{"ScreenSpaceOverlay", RenderMode::ScreenSpaceOverlay},
                                          {"ScreenSpaceCamera", RenderMode::ScreenSpaceCamera},
                                          {"WorldSpace", RenderMode::WorldSpace}});
        r.Field("worldCamera", c.worldCamera_);
        Property<Canvas, int>(r, "sortingOrder", c, &Canvas::SortingOrder, &Canvas::SortingOrder);
        Property<Canvas, float>(r, "planeDistance", c, &Canvas::PlaneDistance, &Canvas::PlaneDistance);
    }, FullName("Canvas"));

    TemplateFields::Register<CanvasScaler, Behaviour>("CanvasScaler", [](FieldReader& r, CanvasScaler& s) {
        EnumProperty<CanvasScaler, CanvasScaler::ScaleMode>(
            r, "uiScaleMode", s, &CanvasScaler::UiScaleMode, &CanvasScaler::UiScaleMode,
            {{"ConstantPixelSize", CanvasScaler::ScaleMode::ConstantPixelSize},
             {"ScaleWithScreenSize", CanvasScaler::ScaleMode::ScaleWithScreenSize}});
        Property<CanvasScaler, Vector2>(r, "referenceResolution", s, &CanvasScaler::ReferenceResolution,
                                        &CanvasScaler::ReferenceResolution);
        EnumProperty<CanvasScaler, CanvasScaler::ScreenMatchMode>(
            r, "screenMatchMode", s, &CanvasScaler::MatchMode, &CanvasScaler::MatchMode,
            {{"MatchWidthOrHeight", CanvasScaler::ScreenMatchMode::MatchWidthOrHeight},
             {"Expand", CanvasScaler::ScreenMatchMode::Expand},
             {"Shrink", CanvasScaler::ScreenMatchMode::Shrink}});
        Property<CanvasScaler, float>(r, "matchWidthOrHeight", s, &CanvasScaler::MatchWidthOrHeight,
                                      &CanvasScaler::MatchWidthOrHeight);
        Property<CanvasScaler, float>(r, "scaleFactor", s, &CanvasScaler::ScaleFactor, &CanvasScaler::ScaleFactor);
    }, FullName("CanvasScaler"));

    TemplateFields::Register<CanvasGroup, Behaviour>("CanvasGroup", [](FieldReader& r, CanvasGroup& g) {
        Property<CanvasGroup, float>(r, "alpha", g, &CanvasGroup::Alpha, &CanvasGroup::Alpha);
        Property<CanvasGroup, bool>(r, "interactable", g, &CanvasGroup::Interactable, &CanvasGroup::Interactable);
        Property<CanvasGroup, bool>(r, "blocksRaycasts", g, &CanvasGroup::BlocksRaycasts, &CanvasGroup::BlocksRaycasts);
        Property<CanvasGroup, bool>(r, "ignoreParentGroups", g, &CanvasGroup::IgnoreParentGroups,
                                    &CanvasGroup::IgnoreParentGroups);
    }, FullName("CanvasGroup"));

    TemplateFields::Register<GraphicRaycaster, Behaviour>("GraphicRaycaster", [](FieldReader&, GraphicRaycaster&) {},
                                                         FullName("GraphicRaycaster"));
    TemplateFields::Register<EventSystem, Behaviour>("EventSystem", [](FieldReader&, EventSystem&) {},
                                                    FullName("EventSystem"));

    TemplateFields::Register<Image, Behaviour, Graphic>("Image", [](FieldReader& r, Image& i) {
        GraphicFields(r, i);
        SpriteField(r, i);
        EnumProperty<Image, Image::Type>(r, "type", i, &Image::GetType, &Image::SetType,
                                         {{"Simple", Image::Type::Simple}, {"Sliced", Image::Type::Sliced},
                                          {"Filled", Image::Type::Filled}});
        EnumProperty<Image, Image::FillMethod>(r, "fillMethod", i, &Image::GetFillMethod, &Image::SetFillMethod,
                                               {{"Horizontal", Image::FillMethod::Horizontal},
                                                {"Vertical", Image::FillMethod::Vertical},
                                                {"Radial360", Image::FillMethod::Radial360}});
        Property<Image, int>(r, "fillOrigin", i, &Image::FillOriginValue, &Image::FillOriginValue);
        Property<Image, float>(r, "fillAmount", i, &Image::FillAmount, &Image::FillAmount);
        Property<Image, bool>(r, "fillClockwise", i, &Image::FillClockwise, &Image::FillClockwise);
        Property<Image, bool>(r, "preserveAspect", i, &Image::PreserveAspect, &Image::PreserveAspect);
    }, FullName("Image"));

    TemplateFields::Register<Text, Behaviour, Graphic>("Text", [](FieldReader& r, Text& t) {
        GraphicFields(r, t);
        std::string text = t.GetText();
        r.Field("text", text);
        t.SetText(text);
        Property<Text, int>(r, "fontSize", t, &Text::FontSize, &Text::FontSize);
        EnumProperty<Text, FontStyle>(r, "fontStyle", t, &Text::GetFontStyle, &Text::SetFontStyle,
                                      {{"Normal", FontStyle::Normal}, {"Bold", FontStyle::Bold},
                                       {"Italic", FontStyle::Italic}, {"BoldAndItalic", FontStyle::BoldAndItalic}});
        EnumProperty<Text, TextAnchor>(r, "alignment", t, &Text::Alignment, &Text::Alignment,
                                       {{"UpperLeft", TextAnchor::UpperLeft}, {"UpperCenter", TextAnchor::UpperCenter},
                                        {"UpperRight", TextAnchor::UpperRight}, {"MiddleLeft", TextAnchor::MiddleLeft},
                                        {"MiddleCenter", TextAnchor::MiddleCenter}, {"MiddleRight", TextAnchor::MiddleRight},
                                        {"LowerLeft", TextAnchor::LowerLeft}, {"LowerCenter", TextAnchor::LowerCenter},
                                        {"LowerRight", TextAnchor::LowerRight}});
        EnumProperty<Text, HorizontalWrapMode>(r, "horizontalOverflow", t, &Text::HorizontalOverflow,
                                               &Text::HorizontalOverflow,
                                               {{"Wrap", HorizontalWrapMode::Wrap}, {"Overflow", HorizontalWrapMode::Overflow}});
        EnumProperty<Text, VerticalWrapMode>(r, "verticalOverflow", t, &Text::VerticalOverflow, &Text::VerticalOverflow,
                                             {{"Truncate", VerticalWrapMode::Truncate}, {"Overflow", VerticalWrapMode::Overflow}});
        Property<Text, float>(r, "lineSpacing", t, &Text::LineSpacing, &Text::LineSpacing);
        Property<Text, bool>(r, "supportRichText", t, &Text::SupportRichText, &Text::SupportRichText);
    }, FullName("Text"));

    auto selectableFields = [](FieldReader& r, Selectable& s) {
        Property<Selectable, bool>(r, "interactable", s, &Selectable::Interactable, &Selectable::Interactable);
        r.Field("targetGraphic", s.targetGraphic_);
        Property<Selectable, Color>(r, "normalColor", s, &Selectable::NormalColor, &Selectable::NormalColor);
        Property<Selectable, Color>(r, "highlightedColor", s, &Selectable::HighlightedColor, &Selectable::HighlightedColor);
        Property<Selectable, Color>(r, "pressedColor", s, &Selectable::PressedColor, &Selectable::PressedColor);
        Property<Selectable, Color>(r, "disabledColor", s, &Selectable::DisabledColor, &Selectable::DisabledColor);
    };
    TemplateFields::Register<Button, Behaviour, Selectable>("Button", [selectableFields](FieldReader& r, Button& b) {
        selectableFields(r, b);
    }, FullName("Button"));
    TemplateFields::Register<Toggle, Behaviour, Selectable>("Toggle", [selectableFields](FieldReader& r, Toggle& t) {
        selectableFields(r, t);
        bool on = t.IsOn();
        r.Field("isOn", on);
        t.SetIsOnWithoutNotify(on);
        r.Field("graphic", t.mark_);
    }, FullName("Toggle"));

    TemplateFields::Register<Camera, Behaviour>("Camera", [](FieldReader& r, Camera& c) {
        Property<Camera, bool>(r, "orthographic", c, &Camera::Orthographic, &Camera::Orthographic);
        Property<Camera, float>(r, "orthographicSize", c, &Camera::OrthographicSize, &Camera::OrthographicSize);
        Property<Camera, float>(r, "fieldOfView", c, &Camera::FieldOfView, &Camera::FieldOfView);
        Property<Camera, float>(r, "nearClipPlane", c, &Camera::NearClipPlane, &Camera::NearClipPlane);
        Property<Camera, float>(r, "farClipPlane", c, &Camera::FarClipPlane, &Camera::FarClipPlane);
        Property<Camera, float>(r, "depth", c, &Camera::Depth, &Camera::Depth);
        Property<Camera, int>(r, "cullingMask", c, &Camera::CullingMask, &Camera::CullingMask);
        EnumProperty<Camera, CameraClearFlags>(r, "clearFlags", c, &Camera::ClearFlags, &Camera::ClearFlags,
                                               {{"SolidColor", CameraClearFlags::SolidColor},
                                                {"Depth", CameraClearFlags::Depth},
                                                {"Nothing", CameraClearFlags::Nothing}});
        Property<Camera, Color>(r, "backgroundColor", c, &Camera::BackgroundColor, &Camera::BackgroundColor);
        const Rect viewport = c.ViewportRect();
        Vector4 rect{viewport.x, viewport.y, viewport.width, viewport.height};
        r.Field("rect", rect);
        c.ViewportRect({rect.x, rect.y, rect.z, rect.w});
    }, FullName("Camera"));

    TemplateFields::Register<VirtualCamera, Behaviour>("VirtualCamera", [](FieldReader& r, VirtualCamera& v) {
        r.Field("follow", v.follow_);
        Property<VirtualCamera, Vector3>(r, "followOffset", v, &VirtualCamera::FollowOffset, &VirtualCamera::FollowOffset);
        Property<VirtualCamera, Vector3>(r, "angles", v, &VirtualCamera::Angles, &VirtualCamera::Angles);
        Property<VirtualCamera, float>(r, "orthographicSize", v, &VirtualCamera::OrthographicSize,
                                       &VirtualCamera::OrthographicSize);
        Property<VirtualCamera, int>(r, "priority", v, &VirtualCamera::Priority, &VirtualCamera::Priority);
    }, FullName("VirtualCamera"));

    TemplateFields::Register<MeshRenderer>("MeshRenderer", [](FieldReader& r, MeshRenderer& m) {
        Property<MeshRenderer, bool>(r, "enabled", m, &MeshRenderer::Enabled, &MeshRenderer::Enabled);
        EnumProperty<MeshRenderer, PrimitiveType>(r, "mesh", m, &MeshRenderer::Mesh, &MeshRenderer::Mesh,
                                                  {{"Cube", PrimitiveType::Cube}, {"Sphere", PrimitiveType::Sphere},
                                                   {"Cylinder", PrimitiveType::Cylinder}, {"Capsule", PrimitiveType::Capsule},
                                                   {"Plane", PrimitiveType::Plane}, {"Quad", PrimitiveType::Quad}});
        Property<MeshRenderer, Color>(r, "color", m, &MeshRenderer::GetColor, &MeshRenderer::SetColor);
    }, FullName("MeshRenderer"));

    TemplateFields::Register<BlobShadow>("BlobShadow", [](FieldReader& r, BlobShadow& b) {
        Property<BlobShadow, bool>(r, "enabled", b, &BlobShadow::Enabled, &BlobShadow::Enabled);
        Property<BlobShadow, float>(r, "radius", b, &BlobShadow::Radius, &BlobShadow::Radius);
        Property<BlobShadow, float>(r, "opacity", b, &BlobShadow::Opacity, &BlobShadow::Opacity);
        Property<BlobShadow, float>(r, "floorHeight", b, &BlobShadow::FloorHeight, &BlobShadow::FloorHeight);
    }, FullName("BlobShadow"));
}

}  // namespace engine
