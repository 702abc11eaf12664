/*
 * Binds the field names used in object templates to the accessors of the UI, camera and renderer
 * components. Register hands over one reader function per type; given a FieldReader and a
 * component, that function passes the named values to the component's setters. Most fields go
 * through a getter and setter pair, a few straight into a member, and some through a local
 * variable where the value has to be converted or checked. Fields that several types share sit in
 * helpers, which the readers of the derived types call first.
 */
#include "engine/app/presentation_template_types.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset_path.h"
#include "engine/assets/resources.h"
#include "engine/assets/template_fields.h"
#include "engine/render/blob_shadow.h"
#include "engine/render/camera.h"
#include "engine/render/camera_confiner.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/projector.h"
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

// Takes the base class, so the readers of Image and Text can both pass their component as it is. A
// field added here appears in both.
void GraphicFields(FieldReader& r, Graphic& g) {
    r.Property<Graphic, Color>("color", g, &Graphic::GetColor, &Graphic::SetColor);
    // The same name stands for getter and setter: they are overloads, and the explicit template
    // arguments tell the compiler which one fits each parameter. Leaving the arguments out would
    // make the call ambiguous. The same pattern is used throughout Register.
    r.Property<Graphic, bool>("raycastTarget", g, &Graphic::RaycastTarget, &Graphic::RaycastTarget);
}

// "Sprites/ui_panel": a PNG under the assets folder, without its extension.
void SpriteField(FieldReader& r, Image& image) {
    // Starts empty, and an empty path returns early, so the image keeps the sprite it has. Writing
    // an empty string in the template therefore does not clear it.
    std::string path;
    r.Field("sprite", path);
    if (path.empty()) return;
    // "Sprites/ui_panel" becomes "Sprites/ui_panel.png" under the resources root. The extension is
    // always appended, so a template that spells it out would ask for "ui_panel.png.png".
    std::shared_ptr<Sprite> sprite =
        Sprite::Load(AssetPath::Under(Resources::Root(), path + ".png").string());
    // A sprite that was named but did not load stops the reading with an exception. The message
    // quotes the path as the template wrote it, without root or extension, so it can be searched
    // for there.
    if (sprite == nullptr) throw std::runtime_error("sprite '" + path + "' cannot be loaded");
    image.SetSprite(std::move(sprite));
}

}  // namespace

// The two shared base types go in first, then each concrete type with its reader. A new component
// needs its own block here before a template can name it.
void PresentationTemplateTypes::Register() {
    // Graphic and Selectable get a name but no field reader. Their fields are read by the types
    // that list them as a base: Image and Text for Graphic, Button and Toggle for Selectable.
    TypeRegistry::Register<Graphic, Behaviour>("Graphic", TemplateFields::EngineName("Graphic"));
    TypeRegistry::Register<Selectable, Behaviour>("Selectable",
                                                  TemplateFields::EngineName("Selectable"));

    // Listed without Behaviour, unlike Canvas below, and so are MeshRenderer, Projector and
    // BlobShadow. Those three read an "enabled" field of their own; this one has none.
    TemplateFields::Register<RectTransform>(
        "RectTransform",
        [](FieldReader& r, RectTransform& t) {
            r.Property<RectTransform, Vector2>("anchorMin", t, &RectTransform::AnchorMin,
                                               &RectTransform::AnchorMin);
            r.Property<RectTransform, Vector2>("anchorMax", t, &RectTransform::AnchorMax,
                                               &RectTransform::AnchorMax);
            r.Property<RectTransform, Vector2>("pivot", t, &RectTransform::Pivot,
                                               &RectTransform::Pivot);
            r.Property<RectTransform, Vector2>("sizeDelta", t, &RectTransform::SizeDelta,
                                               &RectTransform::SizeDelta);
            r.Property<RectTransform, Vector2>("anchoredPosition", t,
                                               &RectTransform::AnchoredPosition,
                                               &RectTransform::AnchoredPosition);
        },
        TemplateFields::EngineName("RectTransform"));

    TemplateFields::Register<Canvas, Behaviour>(
        "Canvas",
        [](FieldReader& r, Canvas& c) {
            // The table pairs each spelling in a template with its enumerator. Templates therefore
            // do not depend on the numeric values, but a new enumerator stays out of their reach
            // until it gets a row here.
            r.EnumProperty<Canvas, RenderMode>(
                "renderMode", c, &Canvas::GetRenderMode, &Canvas::SetRenderMode,
                {{"ScreenSpaceOverlay", RenderMode::ScreenSpaceOverlay},
                 {"ScreenSpaceCamera", RenderMode::ScreenSpaceCamera},
                 {"WorldSpace", RenderMode::WorldSpace}});
            // Field receives the member itself, so no setter runs. Work that must follow a change
            // of this camera cannot be left to a setter alone.
            r.Field("worldCamera", c.m_WorldCamera);
            r.Property<Canvas, int>("sortingOrder", c, &Canvas::SortingOrder,
                                    &Canvas::SortingOrder);
            r.Property<Canvas, float>("planeDistance", c, &Canvas::PlaneDistance,
                                      &Canvas::PlaneDistance);
        },
        TemplateFields::EngineName("Canvas"));

    // All the scaler's values are read whatever the scale mode is, so a template may carry a
    // reference resolution and a scale factor together.
    TemplateFields::Register<CanvasScaler, Behaviour>(
        "CanvasScaler",
        [](FieldReader& r, CanvasScaler& s) {
            r.EnumProperty<CanvasScaler, CanvasScaler::ScaleMode>(
                "uiScaleMode", s, &CanvasScaler::UiScaleMode, &CanvasScaler::UiScaleMode,
                {{"ConstantPixelSize", CanvasScaler::ScaleMode::ConstantPixelSize},
                 {"ScaleWithScreenSize", CanvasScaler::ScaleMode::ScaleWithScreenSize}});
            r.Property<CanvasScaler, Vector2>("referenceResolution", s,
                                              &CanvasScaler::ReferenceResolution,
                                              &CanvasScaler::ReferenceResolution);
            // "MatchWidthOrHeight" with a capital is a mode in this table; "matchWidthOrHeight"
            // with a small letter is the separate float field below. A template that uses the mode
            // with a weight needs both.
            r.EnumProperty<CanvasScaler, CanvasScaler::ScreenMatchMode>(
                "screenMatchMode", s, &CanvasScaler::MatchMode, &CanvasScaler::MatchMode,
                {{"MatchWidthOrHeight", CanvasScaler::ScreenMatchMode::MatchWidthOrHeight},
                 {"Expand", CanvasScaler::ScreenMatchMode::Expand},
                 {"Shrink", CanvasScaler::ScreenMatchMode::Shrink}});
            r.Property<CanvasScaler, float>("matchWidthOrHeight", s,
                                            &CanvasScaler::MatchWidthOrHeight,
                                            &CanvasScaler::MatchWidthOrHeight);
            r.Property<CanvasScaler, float>("scaleFactor", s, &CanvasScaler::ScaleFactor,
                                            &CanvasScaler::ScaleFactor);
        },
        TemplateFields::EngineName("CanvasScaler"));

    // The "interactable" key here belongs to the group. Selectable has a field of the same name,
    // and the two are set independently, each on its own component.
    TemplateFields::Register<CanvasGroup, Behaviour>(
        "CanvasGroup",
        [](FieldReader& r, CanvasGroup& g) {
            r.Property<CanvasGroup, float>("alpha", g, &CanvasGroup::Alpha, &CanvasGroup::Alpha);
            r.Property<CanvasGroup, bool>("interactable", g, &CanvasGroup::Interactable,
                                          &CanvasGroup::Interactable);
            r.Property<CanvasGroup, bool>("blocksRaycasts", g, &CanvasGroup::BlocksRaycasts,
                                          &CanvasGroup::BlocksRaycasts);
            r.Property<CanvasGroup, bool>("ignoreParentGroups", g, &CanvasGroup::IgnoreParentGroups,
                                          &CanvasGroup::IgnoreParentGroups);
        },
        TemplateFields::EngineName("CanvasGroup"));

    // The empty reader takes no fields, but the registration is still needed for a template to
    // name the type. The same holds for EventSystem.
    TemplateFields::Register<GraphicRaycaster, Behaviour>(
        "GraphicRaycaster", [](FieldReader&, GraphicRaycaster&) {},
        TemplateFields::EngineName("GraphicRaycaster"));
    TemplateFields::Register<EventSystem, Behaviour>(
        "EventSystem", [](FieldReader&, EventSystem&) {},
        TemplateFields::EngineName("EventSystem"));

    // Naming Graphic next to Behaviour records the second base, the one registered at the top of
    // this function.
    TemplateFields::Register<Image, Behaviour, Graphic>(
        "Image",
        [](FieldReader& r, Image& i) {
            GraphicFields(r, i);
            // May throw when the sprite cannot be loaded; the fields below are then not read,
            // while the graphic fields above have already been handled.
            SpriteField(r, i);
            r.EnumProperty<Image, Image::Type>("type", i, &Image::GetType, &Image::SetType,
                                               {{"Simple", Image::Type::Simple},
                                                {"Sliced", Image::Type::Sliced},
                                                {"Filled", Image::Type::Filled}});
            // The fill fields are read for every image type, not just "Filled". A template can
            // thus prepare the fill of an image that starts as "Simple" and is switched later.
            r.EnumProperty<Image, Image::FillMethod>("fillMethod", i, &Image::GetFillMethod,
                                                     &Image::SetFillMethod,
                                                     {{"Horizontal", Image::FillMethod::Horizontal},
                                                      {"Vertical", Image::FillMethod::Vertical},
                                                      {"Radial360", Image::FillMethod::Radial360}});
            // The origin is a plain number in the template, while the fill method above is given
            // by name.
            r.Property<Image, int>("fillOrigin", i, &Image::FillOriginValue,
                                   &Image::FillOriginValue);
            r.Property<Image, float>("fillAmount", i, &Image::FillAmount, &Image::FillAmount);
            r.Property<Image, bool>("fillClockwise", i, &Image::FillClockwise,
                                    &Image::FillClockwise);
            r.Property<Image, bool>("preserveAspect", i, &Image::PreserveAspect,
                                    &Image::PreserveAspect);
        },
        TemplateFields::EngineName("Image"));

    TemplateFields::Register<Text, Behaviour, Graphic>(
        "Text",
        [](FieldReader& r, Text& t) {
            GraphicFields(r, t);
            // The text goes through a local copy that starts as the present text. If Field leaves
            // the copy alone, SetText puts the same text back, so it is called in either case.
            std::string text = t.GetText();
            r.Field("text", text);
            t.SetText(text);
            r.Property<Text, int>("fontSize", t, &Text::FontSize, &Text::FontSize);
            // The styles are four separate choices, not flags to be combined: bold and italic
            // together has its own name, "BoldAndItalic".
            r.EnumProperty<Text, FontStyle>("fontStyle", t, &Text::GetFontStyle,
                                            &Text::SetFontStyle,
                                            {{"Normal", FontStyle::Normal},
                                             {"Bold", FontStyle::Bold},
                                             {"Italic", FontStyle::Italic},
                                             {"BoldAndItalic", FontStyle::BoldAndItalic}});
            // Each name gives the vertical place first and then the horizontal one, three by
            // three, which makes the nine rows. "LeftUpper" would not match any of them.
            r.EnumProperty<Text, TextAnchor>("alignment", t, &Text::Alignment, &Text::Alignment,
                                             {{"UpperLeft", TextAnchor::UpperLeft},
                                              {"UpperCenter", TextAnchor::UpperCenter},
                                              {"UpperRight", TextAnchor::UpperRight},
                                              {"MiddleLeft", TextAnchor::MiddleLeft},
                                              {"MiddleCenter", TextAnchor::MiddleCenter},
                                              {"MiddleRight", TextAnchor::MiddleRight},
                                              {"LowerLeft", TextAnchor::LowerLeft},
                                              {"LowerCenter", TextAnchor::LowerCenter},
                                              {"LowerRight", TextAnchor::LowerRight}});
            // "Overflow" occurs in this table and in the vertical one but stands for a value of a
            // different enum in each. The alternatives differ too: "Wrap" across, "Truncate" down.
            r.EnumProperty<Text, HorizontalWrapMode>(
                "horizontalOverflow", t, &Text::HorizontalOverflow, &Text::HorizontalOverflow,
                {{"Wrap", HorizontalWrapMode::Wrap}, {"Overflow", HorizontalWrapMode::Overflow}});
            r.EnumProperty<Text, VerticalWrapMode>("verticalOverflow", t, &Text::VerticalOverflow,
                                                   &Text::VerticalOverflow,
                                                   {{"Truncate", VerticalWrapMode::Truncate},
                                                    {"Overflow", VerticalWrapMode::Overflow}});
            r.Property<Text, float>("lineSpacing", t, &Text::LineSpacing, &Text::LineSpacing);
            r.Property<Text, bool>("supportRichText", t, &Text::SupportRichText,
                                   &Text::SupportRichText);
        },
        TemplateFields::EngineName("Text"));

    // Shared by Button and Toggle, as GraphicFields is by Image and Text. Both readers capture it
    // by value, because this local variable is gone once Register returns; a capture by reference
    // would dangle.
    auto selectableFields = [](FieldReader& r, Selectable& s) {
        r.Property<Selectable, bool>("interactable", s, &Selectable::Interactable,
                                     &Selectable::Interactable);
        // Written straight into the member, like the canvas's world camera, so no setter sees the
        // change.
        r.Field("targetGraphic", s.m_TargetGraphic);
        r.Property<Selectable, Color>("normalColor", s, &Selectable::NormalColor,
                                      &Selectable::NormalColor);
        r.Property<Selectable, Color>("highlightedColor", s, &Selectable::HighlightedColor,
                                      &Selectable::HighlightedColor);
        r.Property<Selectable, Color>("pressedColor", s, &Selectable::PressedColor,
                                      &Selectable::PressedColor);
        r.Property<Selectable, Color>("disabledColor", s, &Selectable::DisabledColor,
                                      &Selectable::DisabledColor);
    };
    // A button has no template fields beyond the shared ones, so its reader only forwards to them.
    TemplateFields::Register<Button, Behaviour, Selectable>(
        "Button", [selectableFields](FieldReader& r, Button& b) { selectableFields(r, b); },
        TemplateFields::EngineName("Button"));
    TemplateFields::Register<Toggle, Behaviour, Selectable>(
        "Toggle",
        [selectableFields](FieldReader& r, Toggle& t) {
            selectableFields(r, t);
            // Starts from the present state, so a value that Field does not touch is set back
            // unchanged. It is applied with the variant that does not notify, since filling in a
            // template is not a change made by the player.
            bool on = t.IsOn();
            r.Field("isOn", on);
            t.SetIsOnWithoutNotify(on);
            // The key "graphic" fills m_Mark. It is not the "targetGraphic" of the shared fields,
            // and a toggle's template can give both.
            r.Field("graphic", t.m_Mark);
        },
        TemplateFields::EngineName("Toggle"));

    TemplateFields::Register<Camera, Behaviour>(
        "Camera",
        [](FieldReader& r, Camera& c) {
            // The values for both projections are read whichever one is chosen, so a template may
            // hold an orthographic size and a field of view at once.
            r.Property<Camera, bool>("orthographic", c, &Camera::Orthographic,
                                     &Camera::Orthographic);
            r.Property<Camera, float>("orthographicSize", c, &Camera::OrthographicSize,
                                      &Camera::OrthographicSize);
            r.Property<Camera, float>("fieldOfView", c, &Camera::FieldOfView, &Camera::FieldOfView);
            r.Property<Camera, float>("nearClipPlane", c, &Camera::NearClipPlane,
                                      &Camera::NearClipPlane);
            r.Property<Camera, float>("farClipPlane", c, &Camera::FarClipPlane,
                                      &Camera::FarClipPlane);
            r.Property<Camera, float>("depth", c, &Camera::Depth, &Camera::Depth);
            // Read as one integer, not as a list of layer names.
            r.Property<Camera, int>("cullingMask", c, &Camera::CullingMask, &Camera::CullingMask);
            // "Depth" in this table is a way of clearing; the "depth" field above is a separate
            // float. They share nothing but the word.
            r.EnumProperty<Camera, CameraClearFlags>("clearFlags", c, &Camera::ClearFlags,
                                                     &Camera::ClearFlags,
                                                     {{"SolidColor", CameraClearFlags::SolidColor},
                                                      {"Depth", CameraClearFlags::Depth},
                                                      {"Nothing", CameraClearFlags::Nothing}});
            r.Property<Camera, Color>("backgroundColor", c, &Camera::BackgroundColor,
                                      &Camera::BackgroundColor);
            // A rectangle travels as four numbers in the order x, y, width, height. The template
            // value 0, 0.5, 1, 0.5 gives x 0, y 0.5, width 1 and height 0.5, because z is read
            // back as the width and w as the height. The vector starts from the present viewport,
            // which is therefore kept if Field writes nothing.
            const Rect viewport = c.ViewportRect();
            Vector4 rect{viewport.x, viewport.y, viewport.width, viewport.height};
            r.Field("rect", rect);
            c.ViewportRect({rect.x, rect.y, rect.z, rect.w});
        },
        TemplateFields::EngineName("Camera"));

    TemplateFields::Register<VirtualCamera, Behaviour>(
        "VirtualCamera",
        [](FieldReader& r, VirtualCamera& v) {
            // The target is written straight into the member; the offset and the angles below go
            // through setters.
            r.Field("follow", v.m_Follow);
            r.Property<VirtualCamera, Vector3>("followOffset", v, &VirtualCamera::FollowOffset,
                                               &VirtualCamera::FollowOffset);
            r.Property<VirtualCamera, Vector3>("angles", v, &VirtualCamera::Angles,
                                               &VirtualCamera::Angles);
            // This is the virtual camera's own size, apart from the field of the same name on
            // Camera. A template with both components sets each one separately.
            r.Property<VirtualCamera, float>("orthographicSize", v,
                                             &VirtualCamera::OrthographicSize,
                                             &VirtualCamera::OrthographicSize);
            r.Property<VirtualCamera, int>("priority", v, &VirtualCamera::Priority,
                                           &VirtualCamera::Priority);
        },
        TemplateFields::EngineName("VirtualCamera"));

    TemplateFields::Register<MeshRenderer>(
        "MeshRenderer",
        [](FieldReader& r, MeshRenderer& m) {
            r.Property<MeshRenderer, bool>("enabled", m, &MeshRenderer::Enabled,
                                           &MeshRenderer::Enabled);
            // The mesh is picked from six built-in shapes by name, so this field takes no path to
            // a model file.
            r.EnumProperty<MeshRenderer, PrimitiveType>("mesh", m, &MeshRenderer::Mesh,
                                                        &MeshRenderer::Mesh,
                                                        {{"Cube", PrimitiveType::Cube},
                                                         {"Sphere", PrimitiveType::Sphere},
                                                         {"Cylinder", PrimitiveType::Cylinder},
                                                         {"Capsule", PrimitiveType::Capsule},
                                                         {"Plane", PrimitiveType::Plane},
                                                         {"Quad", PrimitiveType::Quad}});
            r.Property<MeshRenderer, Color>("color", m, &MeshRenderer::GetColor,
                                            &MeshRenderer::SetColor);
            // Works like the sprite of an image: the name starts empty, and an empty one leaves
            // the renderer's material as it is. Material::Load is called only with a name.
            std::string material;
            r.Field("material", material);
            if (!material.empty()) m.SharedMaterial(Material::Load(material));
        },
        TemplateFields::EngineName("MeshRenderer"));

    TemplateFields::Register<Projector>(
        "Projector",
        [](FieldReader& r, Projector& p) {
            r.Property<Projector, bool>("enabled", p, &Projector::Enabled, &Projector::Enabled);
            // The projection fields use the same keys as Camera but set the projector's own
            // values; changing a key in one block does not change the other.
            r.Property<Projector, bool>("orthographic", p, &Projector::Orthographic,
                                        &Projector::Orthographic);
            r.Property<Projector, float>("orthographicSize", p, &Projector::OrthographicSize,
                                         &Projector::OrthographicSize);
            r.Property<Projector, float>("fieldOfView", p, &Projector::FieldOfView,
                                         &Projector::FieldOfView);
            r.Property<Projector, float>("nearClipPlane", p, &Projector::NearClipPlane,
                                         &Projector::NearClipPlane);
            r.Property<Projector, float>("farClipPlane", p, &Projector::FarClipPlane,
                                         &Projector::FarClipPlane);
            r.Property<Projector, float>("strength", p, &Projector::Strength, &Projector::Strength);
        },
        TemplateFields::EngineName("Projector"));

    // The two corners are separate fields of three components each, and each is passed to its own
    // setter.
    TemplateFields::Register<CameraConfiner, Behaviour>(
        "CameraConfiner",
        [](FieldReader& r, CameraConfiner& c) {
            r.Property<CameraConfiner, Vector3>("min", c, &CameraConfiner::Min,
                                                &CameraConfiner::Min);
            r.Property<CameraConfiner, Vector3>("max", c, &CameraConfiner::Max,
                                                &CameraConfiner::Max);
        },
        TemplateFields::EngineName("CameraConfiner"));

    // Has its own "enabled" field, like the other renderers registered without Behaviour.
    TemplateFields::Register<BlobShadow>(
        "BlobShadow",
        [](FieldReader& r, BlobShadow& b) {
            r.Property<BlobShadow, bool>("enabled", b, &BlobShadow::Enabled, &BlobShadow::Enabled);
            r.Property<BlobShadow, float>("radius", b, &BlobShadow::Radius, &BlobShadow::Radius);
            r.Property<BlobShadow, float>("opacity", b, &BlobShadow::Opacity, &BlobShadow::Opacity);
            r.Property<BlobShadow, float>("floorHeight", b, &BlobShadow::FloorHeight,
                                          &BlobShadow::FloorHeight);
        },
        TemplateFields::EngineName("BlobShadow"));
}

}  // namespace engine
