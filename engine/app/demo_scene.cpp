/*
 * Builds the demo scene in code: floor and walls, props and characters, cameras, a ring canvas on
 * the floor and a screen canvas. Small helpers create one object each, and the Build functions
 * combine them with fixed positions and colours. One DemoMotion is created first and handed to the
 * builders, which register what should move. The cameras must exist before the screen canvas,
 * because that step searches the camera list for the one to attach to.
 */
#include "engine/app/demo_scene.h"

#include <memory>
#include <string>

#include "engine/app/demo_motion.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/math/vector4.h"
#include "engine/render/blob_shadow.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/virtual_camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace engine {

namespace {

// Used both as a layer index on objects and as a bit position in the culling masks, where it gives
// 1 << 5 = 32.
constexpr int kUiLayer = 5;

// Splits 0xRRGGBB into channels from 0 to 1 with alpha fixed at 1. For 0xFFD37A the bytes are 255,
// 211 and 122, giving about 1.0, 0.83 and 0.48. Bits above the lowest 24 are ignored.
Color Hex(unsigned rgb) {
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f,
            static_cast<float>((rgb >> 8) & 0xFF) / 255.0f, static_cast<float>(rgb & 0xFF) / 255.0f,
            1.0f};
}

// Position and scale are local, so they are relative to parent when one is given. The object is
// returned so that callers can parent to it or animate it.
GameObject* Solid(const std::string& name, PrimitiveType mesh, Color color, Vector3 position,
                  Vector3 scale, Transform* parent = nullptr) {
    GameObject* object = GameObject::Create(name, parent);
    object->AddComponent<MeshRenderer>(mesh, color);
    object->GetTransform()->LocalPosition(position);
    object->GetTransform()->LocalScale(scale);
    return object;
}

// A capsule body, a head and a hair cap, with a shadow on the floor.
void Character(const std::string& name, Vector3 at, Color body, Color hair) {
    GameObject* root = GameObject::Create(name);
    root->GetTransform()->Position(at);
    root->AddComponent<BlobShadow>()->Radius(0.45f);
    // The parts hang under the root with offsets from its origin, so moving the root moves the
    // whole figure and y = 0 is its floor level.
    Transform* t = root->GetTransform();
    Solid("Body", PrimitiveType::Capsule, body, {0, 0.55f, 0}, {0.6f, 0.55f, 0.6f}, t);
    Solid("Head", PrimitiveType::Sphere, Hex(0xFFDDBB), {0, 1.4f, 0}, {0.55f, 0.55f, 0.55f}, t);
    Solid("Hair", PrimitiveType::Sphere, hair, {0, 1.55f, -0.03f}, {0.6f, 0.38f, 0.6f}, t);
}

class UiBuilder {
public:
    explicit UiBuilder(std::string folder) : m_Folder(std::move(folder)) {}

    // Uses one border width for all four sides. The file is looked up as folder/name.png, so
    // callers pass the bare name without an extension.
    std::shared_ptr<Sprite> LoadSprite(const std::string& name, float border = 0.0f) const {
        return Sprite::Load(m_Folder + "/" + name + ".png",
                            Vector4(border, border, border, border));
    }

    // Common base of Picture and Label: creates the object, puts it on the UI layer and gives it a
    // RectTransform. The layer is set on this object alone, so a canvas root made elsewhere has to
    // set its own.
    static RectTransform* Node(const std::string& name, Transform* parent, Vector2 anchorMin,
                               Vector2 anchorMax, Vector2 anchored, Vector2 size) {
        GameObject* object = GameObject::Create(name, parent);
        object->Layer(kUiLayer);
        auto* rect = object->AddComponent<RectTransform>();
        rect->AnchorMin(anchorMin);
        rect->AnchorMax(anchorMax);
        rect->SizeDelta(size);
        rect->AnchoredPosition(anchored);
        return rect;
    }

    // Passes one anchor as both minimum and maximum, pinning the picture to a single point of its
    // parent. For example, {0, 1} with offset {170, -70} places it right of and below the top left
    // corner.
    Image* Picture(const std::string& name, Transform* parent, Vector2 anchor, Vector2 anchored,
                   Vector2 size, const std::string& sprite, Color color,
                   float border = 0.0f) const {
        RectTransform* rect = Node(name, parent, anchor, anchor, anchored, size);
        auto* image = rect->GetGameObject()->AddComponent<Image>();
        image->SetSprite(LoadSprite(sprite, border));
        // A sliced image needs border widths, so the type changes only when the sprite was loaded
        // with some; otherwise the image keeps its default type.
        if (border > 0) image->SetType(Image::Type::Sliced);
        image->SetColor(color);
        return image;
    }

    static Text* Label(const std::string& name, Transform* parent, Vector2 anchor, Vector2 anchored,
                       Vector2 size, const std::string& text, int fontSize, Color color,
                       TextAnchor alignment) {
        RectTransform* rect = Node(name, parent, anchor, anchor, anchored, size);
        auto* label = rect->GetGameObject()->AddComponent<Text>();
        label->SetText(text);
        label->FontSize(fontSize);
        label->SetColor(color);
        label->Alignment(alignment);
        // Labels sit on top of other graphics, such as the caption over the button, and must not
        // take the pointer from what lies beneath them.
        label->RaycastTarget(false);
        return label;
    }

private:
    std::string m_Folder;
};

void BuildFloor() {
    GameObject* floor = GameObject::Create("Floor");
    // Lays 10 by 14 tiles, 140 in all. Adding 0.5 turns the integer cell into its centre, so x
    // runs from -4.5 to 4.5 and z from -5.5 to 7.5.
    for (int x = -5; x < 5; ++x)
        for (int z = -6; z < 8; ++z) {
            // The lowest bit of the sum alternates between neighbours, giving a checkerboard. It
            // also works below zero: -5 + -6 = -11 is odd and gives 1, where % 2 would give -1.
            const bool light = ((x + z) & 1) == 0;
            Solid("Tile", PrimitiveType::Cube, light ? Hex(0xFCE8EC) : Hex(0xE3F1EA),
                  {x + 0.5f, -0.05f, z + 0.5f}, {1.0f, 0.1f, 1.0f}, floor->GetTransform());
        }
    // The walls start where the tiles end: with half the 0.3 thickness taken off, the inner faces
    // lie at z = 8.15 - 0.15 = 8 and x = -5.15 + 0.15 = -5. A change of the tile ranges needs new
    // wall positions too.
    Solid("BackWall", PrimitiveType::Cube, Hex(0xFAFAF7), {0, 0.75f, 8.15f}, {10.0f, 1.5f, 0.3f});
    Solid("LeftWall", PrimitiveType::Cube, Hex(0xF2F0F5), {-5.15f, 0.75f, 1.0f},
          {0.3f, 1.5f, 14.3f});
}

// Places the static props and the three characters by world position. The gift cube is the one
// object here that is registered to spin.
void BuildProps(DemoMotion& motion) {
    Solid("WashBasin", PrimitiveType::Cube, Hex(0x8ECDF0), {-2.8f, 0.45f, 5.5f},
          {1.6f, 0.9f, 1.0f});
    Solid("WashBowl", PrimitiveType::Cylinder, Hex(0xFFFFFF), {-2.8f, 0.95f, 5.5f},
          {0.8f, 0.08f, 0.8f});
    Solid("CutChair", PrimitiveType::Cylinder, Hex(0xF5A3C0), {1.2f, 0.3f, 5.2f},
          {0.9f, 0.3f, 0.9f});
    Solid("Mirror", PrimitiveType::Cube, Hex(0xC9E6F7), {1.2f, 1.1f, 7.8f}, {1.2f, 1.6f, 0.1f});
    GameObject* desk = Solid("CashDesk", PrimitiveType::Cube, Hex(0xFFD37A), {3.3f, 0.5f, 1.5f},
                             {1.2f, 1.0f, 2.2f});
    Solid("Plant", PrimitiveType::Sphere, Hex(0x8FD694), {-4.2f, 0.6f, -4.5f}, {0.9f, 0.9f, 0.9f});
    Solid("Pot", PrimitiveType::Cylinder, Hex(0xE9B384), {-4.2f, 0.2f, -4.5f}, {0.6f, 0.2f, 0.6f});
    GameObject* cube =
        Solid("Gift", PrimitiveType::Cube, Hex(0xB48AE8), {2.6f, 0.5f, -2.5f}, {0.8f, 0.8f, 0.8f});
    motion.AddSpinner(cube->GetTransform());
    // Stacks four notes at heights 1.05, 1.15, 1.25 and 1.35. Each is 0.08 thick, so a 0.02 gap
    // remains between them, and the lowest starts at 1.01, just above the desk top at 0.5 + 0.5 =
    // 1.0.
    for (int i = 0; i < 4; ++i)
        Solid("Money", PrimitiveType::Cube, Hex(0x62C370),
              {3.3f, 1.05f + 0.1f * static_cast<float>(i), 1.2f}, {0.5f, 0.08f, 0.3f}, nullptr);
    (void)desk;
    Character("Player", {0.0f, 0.0f, 0.0f}, Hex(0x6FA8F0), Hex(0x5B3A29));
    Character("Customer", {-1.2f, 0.0f, 3.0f}, Hex(0xF29E6D), Hex(0xE8C15A));
    Character("Stylist", {1.6f, 0.0f, 4.0f}, Hex(0x9BDB9B), Hex(0x3B2A3F));
}

// Sets up two orthographic cameras with complementary culling masks, so an object's layer decides
// which of them draws it.
void BuildCameras(Transform* follow) {
    GameObject* main = GameObject::Create("Main Camera");
    main->Tag("MainCamera");
    auto* camera = main->AddComponent<Camera>();
    camera->Orthographic(true);
    camera->BackgroundColor(Hex(0xF6EFE6));
    // Inverts the single UI bit: every layer except 5 stays in the mask.
    camera->CullingMask(~(1 << kUiLayer));
    camera->NearClipPlane(0.1f);
    camera->FarClipPlane(100.0f);

    GameObject* rig = GameObject::Create("Virtual Camera");
    auto* virtualCamera = rig->AddComponent<VirtualCamera>();
    virtualCamera->Follow(follow);
    virtualCamera->OrthographicSize(7.5f);
    // Applied last, after the follow target and size are set, so the main camera starts from the
    // finished rig.
    virtualCamera->Apply(*camera);

    GameObject* ui = GameObject::Create("UI Camera");
    // Sitting at z = -1000 with a far plane of 1000, this camera's range ends at z = 0. The screen
    // canvas is put at a plane distance of 300, which has to stay inside that range.
    ui->GetTransform()->Position({0.0f, 0.0f, -1000.0f});
    auto* uiCamera = ui->AddComponent<Camera>();
    uiCamera->Orthographic(true);
    // The depth also serves as a marker: BuildScreenUi picks its camera by testing for a depth
    // above 0. Lowering it to 0 would leave the canvas without this camera.
    uiCamera->Depth(1.0f);
    // Clearing depth alone keeps the colours already drawn, so the interface is laid over the
    // world picture instead of replacing it.
    uiCamera->ClearFlags(CameraClearFlags::Depth);
    uiCamera->CullingMask(1 << kUiLayer);
    uiCamera->FarClipPlane(1000.0f);
}

// Builds a world-space canvas laid on the floor. Its pictures are sized in canvas units and shrunk
// by the root's scale.
void BuildFloorRing(const UiBuilder& ui, DemoMotion& motion) {
    GameObject* root = GameObject::Create("UnlockRing");
    // The height of 0.02 lifts the ring off the tile tops at y = 0, so the two surfaces do not
    // coincide.
    root->GetTransform()->Position({-2.5f, 0.02f, 1.5f});
    root->GetTransform()->EulerAngles({90.0f, 0.0f, 0.0f});
    // At 0.01 the 200 unit canvas spans 2 world units, and the 180 unit ring spans 1.8.
    root->GetTransform()->LocalScale({0.01f, 0.01f, 0.01f});
    auto* canvas = root->AddComponent<Canvas>();
    canvas->SetRenderMode(RenderMode::WorldSpace);
    root->AddComponent<RectTransform>()->SizeDelta({200.0f, 200.0f});
    Transform* t = root->GetTransform();
    ui.Picture("Back", t, {0.5f, 0.5f}, {0, 0}, {180, 180}, "ui_ring", Color(1, 1, 1, 0.6f));
    // Same sprite, size and centre as the faint ring made just before, so the growing green arc
    // covers it exactly.
    Image* fill = ui.Picture("Fill", t, {0.5f, 0.5f}, {0, 0}, {180, 180}, "ui_ring", Hex(0x62C370));
    fill->SetType(Image::Type::Filled);
    fill->SetFillMethod(Image::FillMethod::Radial360);
    fill->FillOriginValue(Image::RadialTop);
    // Registers the image for animation; a full round takes 6 seconds.
    motion.AddFill(fill, 6.0f);
    ui.Picture("Icon", t, {0.5f, 0.5f}, {0, 0}, {90, 90}, "icon_cut", Color::white());
}

// Lays out the interface for a 750 by 1334 reference screen. Elements are anchored to corners or
// edges and offset inwards, so they keep to their side when the canvas changes shape.
void BuildScreenUi(const UiBuilder& ui, DemoMotion& motion) {
    GameObject* root = GameObject::Create("Canvas");
    root->Layer(kUiLayer);
    auto* canvas = root->AddComponent<Canvas>();
    canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
    // Looks the UI camera up by depth rather than by name. If several cameras had a depth above 0,
    // the last one in the list would win.
    for (Camera* camera : Camera::AllCameras())
        if (camera->Depth() > 0) canvas->WorldCamera(camera);
    canvas->PlaneDistance(300.0f);
    auto* scaler = root->AddComponent<CanvasScaler>();
    scaler->UiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->ReferenceResolution({750.0f, 1334.0f});
    scaler->MatchMode(CanvasScaler::ScreenMatchMode::Expand);
    root->AddComponent<GraphicRaycaster>();
    Transform* t = root->GetTransform();

    // Gold counter, top left.
    Image* counter = ui.Picture("GoldCounter", t, {0.0f, 1.0f}, {170, -70}, {300, 84}, "ui_panel",
                                Color(1, 1, 1, 0.92f), 24);
    ui.Picture("Coin", counter->GetTransform(), {0.0f, 0.5f}, {44, 0}, {64, 64}, "ui_coin",
               Color::white());
    UiBuilder::Label("Gold", counter->GetTransform(), {0.5f, 0.5f}, {30, 0}, {200, 70}, "12,345",
                     40, Hex(0x3B3450), TextAnchor::MiddleLeft);

    // Work timer, top right.
    Image* clockBack = ui.Picture("TimerBack", t, {1.0f, 1.0f}, {-80, -80}, {110, 110}, "ui_circle",
                                  Color(1, 1, 1, 0.9f));
    // A smaller disc of 96 inside the 110 backing leaves a rim of 7 units on each side.
    Image* clock = ui.Picture("Timer", clockBack->GetTransform(), {0.5f, 0.5f}, {0, 0}, {96, 96},
                              "ui_circle", Hex(0xF2A35E));
    clock->SetType(Image::Type::Filled);
    clock->SetFillMethod(Image::FillMethod::Radial360);
    clock->FillOriginValue(Image::RadialTop);
    motion.AddFill(clock, 4.0f);

    // Panel with a title, a text and a button.
    Image* panel = ui.Picture("Panel", t, {0.5f, 0.0f}, {0, 250}, {640, 360}, "ui_panel_shadow",
                              Color::white(), 24);
    // The children anchor to the panel, so moving the panel carries the title, body text and
    // button along.
    Transform* p = panel->GetTransform();
    UiBuilder::Label("Title", p, {0.5f, 1.0f}, {0, -50}, {560, 60}, "<b>Welcome to the Salon</b>",
                     40, Hex(0x3B3450), TextAnchor::MiddleCenter);
    UiBuilder::Label(
        "Body", p, {0.5f, 1.0f}, {0, -130}, {560, 100},
        "Serve customers, collect the <color=#2e9e4f>money</color> and open new stations.", 28,
        Hex(0x6A6280), TextAnchor::UpperCenter);
    Image* buttonImage =
        ui.Picture("Button", p, {0.5f, 0.0f}, {0, 80}, {300, 96}, "ui_button", Hex(0x7BC96F), 24);
    auto* button = buttonImage->GetGameObject()->AddComponent<Button>();
    // The button is tied to the image on its own object, the graphic its highlight and press
    // colours are meant for.
    button->TargetGraphic(buttonImage);
    button->HighlightedColor({0.85f, 1.0f, 0.85f, 1.0f});
    button->PressedColor({0.7f, 0.8f, 0.7f, 1.0f});
    Text* caption =
        UiBuilder::Label("Caption", buttonImage->GetTransform(), {0.5f, 0.5f}, {0, 4}, {280, 80},
                         "Tap me", 36, Color::white(), TextAnchor::MiddleCenter);
    // The count lives on the heap because the listener outlives this function. Copies of the
    // lambda share the same number instead of each counting for itself.
    auto clicks = std::make_shared<int>(0);
    button->OnClick().AddListener([caption, clicks] {
        // Incremented before the text is built, so the first click reads "Tapped 1 time" and the
        // second "Tapped 2 times". The captured caption is a plain pointer and must live as long
        // as clicks can arrive; it is a child of the button.
        ++*clicks;
        caption->SetText("Tapped " + std::to_string(*clicks) + (*clicks == 1 ? " time" : " times"));
    });
}

}  // namespace

void DemoScene::Build(const std::string& spritesFolder) {
    UiBuilder ui(spritesFolder);
    GameObject* motionHost = GameObject::Create("Demo");
    auto* motion = motionHost->AddComponent<DemoMotion>();
    BuildFloor();
    BuildProps(*motion);
    // An empty object serves as the camera target, so the view is centred on z = 1.5 instead of on
    // a character.
    GameObject* follow = GameObject::Create("Follow");
    follow->GetTransform()->Position({0.0f, 0.0f, 1.5f});
    BuildCameras(follow->GetTransform());
    BuildFloorRing(ui, *motion);
    BuildScreenUi(ui, *motion);
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
}

}  // namespace engine
