/*
 * Draws a frame by first collecting what is visible from the loaded scenes into reusable lists,
 * then replaying those lists once per camera. Canvases are laid out and tints updated before any
 * drawing. Cameras with a target texture go first, since projectors read such textures while the
 * remaining cameras draw to the screen. Overlay canvases come last, in pixel coordinates. The
 * lists and the light are function-local statics shared by the helpers here, so a frame must
 * finish before another one starts.
 */
#include "engine/render/scene_renderer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/app/screen.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/render/blob_shadow.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/projector.h"
#include "engine/render/render_texture.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"

namespace engine {

namespace {

// These defaults apply until SceneRenderer::SetLight replaces them. The default direction is not
// of unit length.
struct Lighting {
    std::array<float, 3> direction{0.3f, 0.8f, -0.6f};
    Color light{0.42f, 0.42f, 0.4f, 1.0f};
    Color ambient{0.68f, 0.68f, 0.72f, 1.0f};
};

Lighting& Light() {
    static Lighting lighting;
    return lighting;
}

// What one frame draws; kept between frames so that drawing reuses its memory.
struct FrameItems {
    // The lists hold plain pointers without ownership. They are gathered anew for each frame, so
    // nothing may destroy these objects between gathering and the last draw.
    std::vector<const MeshRenderer*> meshes;
    std::vector<const BlobShadow*> shadows;
    std::vector<const ParticleSystem*> particles;
    std::vector<const Projector*> projectors;
    std::vector<Canvas*> worldCanvases;
    std::vector<Canvas*> roots, screenCanvases, overlays;
    std::vector<Camera*> cameras;
    std::vector<Graphic*> graphics;
    std::vector<UiVertex> batch;

    // Empties the lists that Render and Gather append to. `graphics` and `batch` are cleared by
    // DrawCanvas before each use, while `roots` and `cameras` are handed to Canvas::RootCanvases
    // and Camera::AllCameras to fill.
    void Clear() {
        meshes.clear();
        shadows.clear();
        particles.clear();
        projectors.clear();
        worldCanvases.clear();
        screenCanvases.clear();
        overlays.clear();
    }
};

// One instance serves all frames, and DrawCanvas reaches into it as well as Render. There is no
// lock, so drawing belongs on one thread.
FrameItems& Items() {
    static FrameItems items;
    return items;
}

RenderColor ToRender(Color c) { return {c.r, c.g, c.b, c.a}; }

// Walks the hierarchy depth first, parents before children, which also sets the draw order inside
// each list.
void Gather(const Transform* t, FrameItems& items) {
    const GameObject* object = t->GetGameObject();
    // Returning here skips the children too, so an inactive object hides its whole subtree.
    if (!object->ActiveInHierarchy()) return;
    // Each component lands in one list at most. Projectors without a material are left out, which
    // lets DrawProjectors use SharedMaterial() without a check. Only root canvases in world space
    // are taken; the screen-space ones are sorted out in Render.
    for (const auto& component : object->Components()) {
        if (const auto* mesh = ComponentCast::As<MeshRenderer>(component.get());
            mesh != nullptr && mesh->Enabled())
            items.meshes.push_back(mesh);
        else if (const auto* shadow = ComponentCast::As<BlobShadow>(component.get());
                 shadow != nullptr && shadow->Enabled())
            items.shadows.push_back(shadow);
        else if (const auto* particles = ComponentCast::As<ParticleSystem>(component.get());
                 particles != nullptr && particles->IsActiveAndEnabled())
            items.particles.push_back(particles);
        else if (const auto* projector = ComponentCast::As<Projector>(component.get());
                 projector != nullptr && projector->Enabled() && projector->SharedMaterial())
            items.projectors.push_back(projector);
        else if (auto* canvas = ComponentCast::As<Canvas>(component.get());
                 canvas != nullptr && canvas->IsActiveAndEnabled() &&
                 canvas->GetRenderMode() == RenderMode::WorldSpace && canvas->IsRootCanvas())
            items.worldCanvases.push_back(canvas);
    }
    for (const Transform* child : t->Children()) Gather(child, items);
}

// Merges neighbouring graphics with the same texture into one draw call but keeps their order,
// because later graphics must cover earlier ones. Textures A, A, B, A therefore take three calls,
// not two.
void DrawCanvas(Renderer& renderer, const Canvas& canvas, bool depthTest) {
    std::vector<Graphic*>& graphics = Items().graphics;
    graphics.clear();
    canvas.CollectGraphics(graphics);
    std::vector<UiVertex>& batch = Items().batch;
    batch.clear();
    const Texture* batchTexture = nullptr;
    for (const Graphic* g : graphics) {
        const Texture* texture = g->MainTexture();
        // The pending triangles belong to the previous texture, so they have to be drawn before
        // batchTexture changes. A null texture counts as a texture of its own here.
        if (texture != batchTexture && !batch.empty()) {
            renderer.DrawUi(batch, batchTexture, depthTest);
            batch.clear();
        }
        batchTexture = texture;
        g->BuildMesh(batch);
    }
    // Draws what the loop left over, since the loop only draws when the texture changes.
    renderer.DrawUi(batch, batchTexture, depthTest);
}

void DrawParticles(Renderer& renderer, const ParticleSystem& system) {
    for (const ParticleSystem::Particle& p : system.Particles()) {
        const float size = system.SizeAt(p);
        if (size <= 0.0f) continue;
        // Column-major: the size on the diagonal gives a uniform scale, and the last four values
        // hold the position. Particles are not rotated.
        const RenderMatrix model{
            size,         0, 0, 0, 0, size, 0, 0, 0, 0, size, 0, p.position.x, p.position.y,
            p.position.z, 1};
        renderer.DrawMesh(system.Mesh(), model, ToRender(system.ColorAt(p)), nullptr);
    }
}

// Goes over the gathered meshes again for each projector, so two projectors and five receiving
// meshes cost ten extra draws.
void DrawProjectors(Renderer& renderer, const Camera& camera, const FrameItems& items) {
    for (const Projector* projector : items.projectors) {
        const RenderTexture* shadow =
            projector->SharedMaterial()->GetRenderTexture(Projector::ShadowTextureName);
        // A projector whose material has no texture under this name throws nothing.
        if (shadow == nullptr) continue;
        const RenderMatrix throwTo = projector->ViewProjection().m;
        for (const MeshRenderer* mesh : items.meshes) {
            const int layer = mesh->GetGameObject()->Layer();
            // The mesh must be on a layer that this camera draws and that the projector falls on.
            if (camera.Culls(layer) && projector->Receives(layer))
                renderer.DrawProjected(mesh->Mesh(), mesh->GetTransform()->LocalToWorldMatrix().m,
                                       throwTo, *shadow, projector->Strength());
        }
    }
}

// A camera that draws into a texture: its culled meshes only, flat white with a replacement
// shader (the silhouettes a projector throws as shadows).
void DrawIntoTarget(Renderer& renderer, const Camera& camera, const FrameItems& items) {
    // Also sets the viewport to the texture's size, so none is set here. Drawing stays redirected
    // until EndTarget, so this function must not return early in between.
    renderer.BeginTarget(*camera.TargetTexture());
    if (camera.ClearFlags() == CameraClearFlags::SolidColor)
        renderer.ClearColorAndDepth(ToRender(camera.BackgroundColor()));
    renderer.SetViewProjection(camera.WorldToCameraMatrix().m, camera.ProjectionMatrix().m);
    const bool silhouette = !camera.ReplacementShader().empty();
    // Black light with full white ambient takes the direction out of the shading, so that white
    // meshes come out as an even shape.
    if (silhouette)
        renderer.SetLight(Light().direction, {0, 0, 0, 1}, {1, 1, 1, 1});
    else
        renderer.SetLight(Light().direction, ToRender(Light().light), ToRender(Light().ambient));
    for (const MeshRenderer* mesh : items.meshes)
        if (camera.Culls(mesh->GetGameObject()->Layer()))
            renderer.DrawMesh(mesh->Mesh(), mesh->GetTransform()->LocalToWorldMatrix().m,
                              silhouette ? RenderColor{1, 1, 1, 1} : ToRender(mesh->DrawColor()),
                              silhouette ? nullptr : mesh->DrawTexture());
    renderer.EndTarget();
}

// The order matters: meshes first, then the projected shadows and blobs that darken them, then
// particles and world canvases. The screen canvases bound to this camera come last, on top of its
// picture.
void DrawCamera(Renderer& renderer, const Camera& camera, const FrameItems& items,
                const std::vector<Canvas*>& screenCanvases) {
    const Rect pixels = camera.PixelRect();
    // The viewport origin is rounded to whole pixels, while the size comes from the camera's own
    // pixel counts.
    renderer.SetViewport(static_cast<int>(std::lround(pixels.x)),
                         static_cast<int>(std::lround(pixels.y)), camera.PixelWidth(),
                         camera.PixelHeight());
    // With other clear flags the earlier picture and depth stay, so this camera draws on top of
    // the cameras before it.
    if (camera.ClearFlags() == CameraClearFlags::SolidColor)
        renderer.ClearColorAndDepth(ToRender(camera.BackgroundColor()));
    else if (camera.ClearFlags() == CameraClearFlags::Depth)
        renderer.ClearDepth();
    renderer.SetViewProjection(camera.WorldToCameraMatrix().m, camera.ProjectionMatrix().m);
    renderer.SetLight(Light().direction, ToRender(Light().light), ToRender(Light().ambient));

    for (const MeshRenderer* mesh : items.meshes)
        if (camera.Culls(mesh->GetGameObject()->Layer()))
            renderer.DrawMesh(mesh->Mesh(), mesh->GetTransform()->LocalToWorldMatrix().m,
                              ToRender(mesh->DrawColor()), mesh->DrawTexture());
    DrawProjectors(renderer, camera, items);
    for (const BlobShadow* shadow : items.shadows) {
        if (!camera.Culls(shadow->GetGameObject()->Layer())) continue;
        const Vector3 at = shadow->GetTransform()->Position();
        const float size = shadow->Radius() * 2.0f;
        // Lays the XY quad flat: its X axis goes to world X, its Y axis to world Z and its normal
        // to world Y. The scale is the diameter, so a radius of 0.5 gives size 1. The lift of 0.01
        // keeps the disc from fighting with the floor for the same depth.
        const RenderMatrix model{
            size, 0, 0, 0, 0, 0, size, 0, 0, 1, 0, 0, at.x, shadow->FloorHeight() + 0.01f, at.z, 1};
        renderer.DrawBlobShadow(model, shadow->Opacity());
    }
    for (const ParticleSystem* system : items.particles)
        if (camera.Culls(system->GetGameObject()->Layer())) DrawParticles(renderer, *system);
    // World canvases are depth tested, so meshes in front of them hide them; the screen canvases
    // below are not.
    for (const Canvas* canvas : items.worldCanvases)
        if (camera.Culls(canvas->GetGameObject()->Layer())) DrawCanvas(renderer, *canvas, true);
    for (const Canvas* canvas : screenCanvases)
        if (canvas->WorldCamera() == &camera && camera.Culls(canvas->GetGameObject()->Layer()))
            DrawCanvas(renderer, *canvas, false);
}

}  // namespace

// Replaces all three values at once, and they hold for later frames until the next call.
void SceneRenderer::SetLight(std::array<float, 3> directionToLight, Color light, Color ambient) {
    Light() = Lighting{directionToLight, light, ambient};
}

void SceneRenderer::Render(Renderer& renderer) {
    renderer.BeginFrame(Screen::Width(), Screen::Height());
    FrameItems& items = Items();
    // Must come before Gather, which only appends; otherwise the pointers of the last frame would
    // be drawn again.
    items.Clear();
    for (const Scene* scene : Scene::Loaded())
        for (const Transform* root : scene->Roots()) Gather(root, items);

    std::vector<Canvas*>& screenCanvases = items.screenCanvases;
    std::vector<Canvas*>& overlays = items.overlays;
    Canvas::RootCanvases(items.roots);
    for (Canvas* canvas : items.roots) {
        // Layout runs for world-space canvases too, before they are skipped: they are already in
        // worldCanvases through Gather, and only the others are sorted into the two screen lists.
        canvas->UpdateLayout();
        if (canvas->GetRenderMode() == RenderMode::WorldSpace) continue;
        (canvas->DrawsAsOverlay() ? overlays : screenCanvases).push_back(canvas);
    }
    for (Canvas* canvas : items.worldCanvases) canvas->UpdateLayout();
    Selectable::UpdateAllTints();

    Camera::AllCameras(items.cameras);
    const std::vector<Camera*>& cameras = items.cameras;
    // Without a camera nothing else clears the frame, and overlay canvases would be drawn over
    // stale contents.
    if (cameras.empty()) renderer.ClearColorAndDepth({0.1f, 0.1f, 0.12f, 1.0f});
    // Texture cameras run before all screen cameras, whatever their place in the list, so a shadow
    // texture is up to date when DrawProjectors uses it.
    for (const Camera* camera : cameras)
        if (camera->TargetTexture()) DrawIntoTarget(renderer, *camera, items);
    for (const Camera* camera : cameras)
        if (!camera->TargetTexture()) DrawCamera(renderer, *camera, items, screenCanvases);

    if (overlays.empty()) return;
    const auto w = static_cast<float>(Screen::Width()), h = static_cast<float>(Screen::Height());
    // The last camera may have left a smaller viewport and its own matrices. Here one unit is one
    // pixel with the origin at the bottom left, so on an 800 by 600 screen the point (800, 600) is
    // the top right corner.
    renderer.SetViewport(0, 0, Screen::Width(), Screen::Height());
    renderer.SetViewProjection(Matrix4x4::identity().m,
                               Matrix4x4::Ortho(0, w, 0, h, -1000.0f, 1000.0f).m);
    for (const Canvas* canvas : overlays) DrawCanvas(renderer, *canvas, false);
}

}  // namespace engine
