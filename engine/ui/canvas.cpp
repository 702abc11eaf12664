/*
 * Tracks every live canvas, works out which ones are roots, and places each root and the rects
 * below it. Constructors and destructor keep the shared list and raise s_CanvasesVersion, one of
 * the versions that tell IsRootCanvas whether its stored answer still holds. UpdateLayout acts on
 * roots only: it first fits the canvas to the screen or camera, then lays out the rects below
 * unless nothing has changed since the last pass.
 */
#include "engine/ui/canvas.h"

#include <algorithm>

#include "engine/app/screen.h"
#include "engine/core/game_object.h"
#include "engine/core/reference_visitor.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace engine {

namespace {

// A function-local static is built on first use, so a canvas constructed during static
// initialization still finds the list ready.
std::vector<Canvas*>& TheCanvases() {
    static std::vector<Canvas*> canvases;
    return canvases;
}

// Adds a parent's graphics before those of its children, so children draw on top. An inactive
// object drops its whole subtree, while a nested canvas does not end the walk.
void Collect(const Transform* t, std::vector<Graphic*>& out) {
    const GameObject* object = t->GetGameObject();
    if (!object->ActiveInHierarchy()) return;
    for (const auto& component : object->Components())
        if (auto* graphic = ComponentCast::As<Graphic>(component.get());
            graphic != nullptr && graphic->IsActiveAndEnabled())
            out.push_back(graphic);
    for (const Transform* child : t->Children()) Collect(child, out);
}

// Divides per axis; a zero divisor returns the dividend, so a parent flattened on one axis does
// not produce infinity.
Vector3 Divide(Vector3 a, Vector3 b) {
    auto safe = [](float x, float y) { return y != 0.0f ? x / y : x; };
    return {safe(a.x, b.x), safe(a.y, b.y), safe(a.z, b.z)};
}

}  // namespace

Canvas::Canvas() {
    TheCanvases().push_back(this);
    ++s_CanvasesVersion;
}
// Copies the settings but not the cached root answer or the layout stamps, which describe the
// other canvas's place in the hierarchy. The copy has to list itself, as the default constructor
// does not run for it.
Canvas::Canvas(const Canvas& other)
    : Behaviour(other),
      m_RenderMode(other.m_RenderMode),
      m_WorldCamera(other.m_WorldCamera),
      m_SortingOrder(other.m_SortingOrder),
      m_PlaneDistance(other.m_PlaneDistance),
      m_ScaleFactor(other.m_ScaleFactor) {
    TheCanvases().push_back(this);
    ++s_CanvasesVersion;
}
Canvas::~Canvas() {
    std::erase(TheCanvases(), this);
    ++s_CanvasesVersion;
}

void Canvas::VisitReferences(ReferenceVisitor& visitor) { visitor(m_WorldCamera); }

bool Canvas::IsRootCanvas() const {
    // The answer holds until an object changes parent, a canvas comes or goes, or a behaviour
    // is switched on or off.
    RootAnswer& answer = m_Root;
    if (answer.known && answer.hierarchy == Transform::HierarchyVersion() &&
        answer.canvases == s_CanvasesVersion && answer.switches == Behaviour::EnabledVersion())
        return answer.root;
    answer.root = true;
    for (const Transform* t = GetTransform()->Parent(); t != nullptr && answer.root;
         t = t->Parent()) {
        const Canvas* above = t->GetGameObject()->GetComponent<Canvas>();
        // A disabled canvas above does not count, which is why the cached answer also depends on
        // EnabledVersion.
        if (above != nullptr && above->Enabled()) answer.root = false;
    }
    answer.known = true;
    answer.hierarchy = Transform::HierarchyVersion();
    answer.canvases = s_CanvasesVersion;
    answer.switches = Behaviour::EnabledVersion();
    return answer.root;
}

// Goes on to the top instead of stopping at the first hit, so the highest enabled canvas wins.
// With A above B above C, C gets A, or B if A is disabled; with none above, the canvas itself.
Canvas* Canvas::RootCanvas() const {
    Canvas* root = const_cast<Canvas*>(this);
    for (const Transform* t = GetTransform()->Parent(); t != nullptr; t = t->Parent())
        if (Canvas* above = t->GetGameObject()->GetComponent<Canvas>();
            above != nullptr && above->Enabled())
            root = above;
    return root;
}

// A camera that is destroyed or switched off also turns camera mode into overlay. UpdateLayout
// relies on this: past the check, m_WorldCamera can be dereferenced.
bool Canvas::DrawsAsOverlay() const {
    return m_RenderMode == RenderMode::ScreenSpaceOverlay ||
           (m_RenderMode == RenderMode::ScreenSpaceCamera &&
            (!m_WorldCamera || !m_WorldCamera->IsActiveAndEnabled()));
}

Camera* Canvas::EventCamera() const {
    if (DrawsAsOverlay()) return nullptr;
    // Only world space falls back to the main camera; camera mode without a camera has already
    // returned null above.
    if (m_RenderMode == RenderMode::WorldSpace && !m_WorldCamera) return Camera::Main();
    return m_WorldCamera.Get();
}

void Canvas::UpdateLayout() {
    // Nested canvases need no pass of their own, since the root's pass covers the rects below it.
    if (!IsRootCanvas()) return;
    RectTransform* rect = GetGameObject()->GetOrAddComponent<RectTransform>();
    if (m_RenderMode != RenderMode::WorldSpace) {
        const Vector2 screen(static_cast<float>(Screen::Width()),
                             static_cast<float>(Screen::Height()));
        if (const CanvasScaler* scaler = GetGameObject()->GetComponent<CanvasScaler>();
            scaler != nullptr && scaler->Enabled())
            m_ScaleFactor = scaler->ScaleFactorFor(screen);
        // The factor is a divisor for the rect size below, so zero or less must not get through.
        if (m_ScaleFactor <= 0.0f) m_ScaleFactor = 1.0f;
        Transform* t = GetTransform();
        // Dividing by the parent's scale makes the world scale come out as unit: a unit of 2 under
        // a parent scaled 0.5 needs a local scale of 4.
        const Vector3 parentScale =
            t->Parent() != nullptr ? t->Parent()->LossyScale() : Vector3::one();
        Vector3 position{screen.x * 0.5f, screen.y * 0.5f, 0.0f};
        Quaternion rotation = Quaternion::identity();
        float unit = m_ScaleFactor;
        if (!DrawsAsOverlay()) {
            const Transform* eye = m_WorldCamera->GetTransform();
            position = eye->Position() + eye->Forward() * m_PlaneDistance;
            rotation = eye->Rotation();
            // World units per pixel times pixels per canvas unit: 0.01 and a factor of 2 make one
            // canvas unit 0.02 world units.
            unit = m_WorldCamera->WorldUnitsPerPixel(m_PlaneDistance) * m_ScaleFactor;
        }
        // Only real changes are written: each write makes every transform below recompute.
        const Vector3 scale = Divide(Vector3::one() * unit, parentScale);
        if (t->Position() != position || t->Rotation() != rotation)
            t->SetPositionAndRotation(position, rotation);
        if (t->LocalScale() != scale) t->LocalScale(scale);
        if (rect->AnchorMin() != Vector2::zero()) rect->AnchorMin(Vector2::zero());
        if (rect->AnchorMax() != Vector2::zero()) rect->AnchorMax(Vector2::zero());
        if (rect->Pivot() != Vector2(0.5f, 0.5f)) rect->Pivot({0.5f, 0.5f});
        // A 1920x1080 screen at factor 1.5 gives a rect of 1280x720 canvas units.
        rect->SizeDelta(screen / m_ScaleFactor);
    }
    if (m_LaidOut && m_LaidOutRects == RectTransform::LayoutVersion() &&
        m_LaidOutHierarchy == Transform::HierarchyVersion())
        return;
    m_LayoutScratch.clear();
    GetGameObject()->GetComponentsInChildren(m_LayoutScratch, true);
    for (RectTransform* child : m_LayoutScratch)
        if (child != rect) child->ApplyLayout();
    m_LaidOut = true;
    // Stamped after the pass, so that version changes made by ApplyLayout itself do not set off
    // another one.
    m_LaidOutRects = RectTransform::LayoutVersion();
    m_LaidOutHierarchy = Transform::HierarchyVersion();
}

void Canvas::CollectGraphics(std::vector<Graphic*>& out) const { Collect(GetTransform(), out); }

std::vector<Canvas*> Canvas::RootCanvases() {
    std::vector<Canvas*> roots;
    RootCanvases(roots);
    return roots;
}

// Reuses the caller's vector, whose old content is dropped. Equal orders are not swapped: 5, 0, 5
// becomes 0, 5, 5 with the older 5 still first.
void Canvas::RootCanvases(std::vector<Canvas*>& out) {
    out.clear();
    for (Canvas* canvas : TheCanvases())
        if (canvas->IsActiveAndEnabled() && canvas->IsRootCanvas()) out.push_back(canvas);
    // Insertion sort: stable, and no scratch memory for the handful of canvases there are.
    for (std::size_t i = 1; i < out.size(); ++i)
        for (std::size_t j = i; j > 0 && out[j - 1]->m_SortingOrder > out[j]->m_SortingOrder; --j)
            std::swap(out[j - 1], out[j]);
}

}  // namespace engine
