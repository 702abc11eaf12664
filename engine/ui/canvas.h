#pragma once

#include <cstdint>

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/object_ref.h"
#include "engine/render/camera.h"

namespace engine {

class PresentationTemplateTypes;

class Camera;
class Graphic;
class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

// A root of UI. A screen-space canvas covers the screen (its rect is the screen divided
// by the scale factor): drawn last in pixels (overlay) or placed in front of its camera at
// the plane distance (camera). A world-space canvas stays where its transform puts it and
// is drawn with the scene by every camera that sees its layer.
class Canvas final : public Behaviour {
public:
    Canvas();
    Canvas(const Canvas& other);
    Canvas& operator=(const Canvas&) = delete;
    ~Canvas() override;

    RenderMode GetRenderMode() const { return m_RenderMode; }
    void SetRenderMode(RenderMode mode) { m_RenderMode = mode; }
    Camera* WorldCamera() const { return m_WorldCamera.Get(); }
    void WorldCamera(Camera* camera) { m_WorldCamera = camera; }
    int SortingOrder() const { return m_SortingOrder; }
    void SortingOrder(int order) { m_SortingOrder = order; }
    float PlaneDistance() const { return m_PlaneDistance; }
    void PlaneDistance(float distance) { m_PlaneDistance = distance; }
    float ScaleFactor() const { return m_ScaleFactor; }
    void ScaleFactor(float value) { m_ScaleFactor = value; }

    bool IsRootCanvas() const;
    Canvas* RootCanvas() const;
    // The camera that turns screen points into this canvas's space: null for overlay (and
    // for camera mode without a camera, which then behaves as overlay).
    Camera* EventCamera() const;
    bool DrawsAsOverlay() const;

    // Scale factor, placement and rect of a root canvas, then the rects below it.
    void UpdateLayout();
    // Graphics to draw, in drawing order (the hierarchy, depth first), active and enabled.
    void CollectGraphics(std::vector<Graphic*>& out) const;

    void VisitReferences(ReferenceVisitor& visitor) override;

    // Every active root canvas, in sorting order (then creation).
    static std::vector<Canvas*> RootCanvases();
    static void RootCanvases(std::vector<Canvas*>& out);

private:
    friend class PresentationTemplateTypes;  // reads reference fields in place
    RenderMode m_RenderMode = RenderMode::ScreenSpaceOverlay;
    ObjectRef<Camera> m_WorldCamera;  // reads null once the camera is destroyed
    int m_SortingOrder = 0;
    float m_PlaneDistance = 100.0f;
    float m_ScaleFactor = 1.0f;
    std::vector<RectTransform*>
        m_LayoutScratch;  // reused every frame: no allocation in steady play
    // What the rects below were last laid out against: while no rect changed and no object
    // changed parent, the pass over them has nothing to do.
    std::uint64_t m_LaidOutRects = 0;
    std::uint64_t m_LaidOutHierarchy = 0;
    bool m_LaidOut = false;
    // Whether a canvas above holds this one, as last found, and what it depended on.
    struct RootAnswer {
        bool root = true;
        bool known = false;
        std::uint64_t hierarchy = 0;
        std::uint64_t canvases = 0;
        std::uint64_t switches = 0;
    };
    mutable RootAnswer m_Root;
    static inline std::uint64_t s_CanvasesVersion = 0;  // a canvas made or gone
};

}  // namespace engine
