// Per-frame cost of the UI in headless play: the frame's input read and the event system's
// pass (canvas layouts, pointer-over-UI raycast, hover) over three screen forms of forty
// widgets each (under a canvas group, as forms are), with the mouse moving every frame. Heap
// allocations per frame are counted in steady state (the target is none).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/allocation_counter.h"
#include "engine/app/screen.h"
#include "engine/core/destroy_queue.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/input/script_input_backend.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace {

using namespace engine;

RectTransform* Widget(Transform* parent, Vector2 at, Vector2 size) {
    GameObject* object = GameObject::Create("widget", parent);
    auto* rect = object->AddComponent<RectTransform>();
    rect->SizeDelta(size);
    rect->AnchoredPosition(at);
    return rect;
}

// Each form holds 20 panels with a label each, so 40 widgets. The three forms have the same layout
// and lie over one another, with the sorting order telling them apart, so a pointer over one panel
// is over three.
void BuildForms() {
    for (int form = 0; form < 3; ++form) {
        GameObject* root = GameObject::Create("form " + std::to_string(form));
        auto* canvas = root->AddComponent<Canvas>();
        canvas->SortingOrder(form);
        auto* scaler = root->AddComponent<CanvasScaler>();
        scaler->UiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
        // Against the 540 x 960 screen set in BM_UiFrame the ratios are 540/750 = 0.72 and
        // 960/1334, about 0.7196, so the layout nearly fills the screen.
        scaler->ReferenceResolution({750, 1334});
        scaler->MatchMode(CanvasScaler::ScreenMatchMode::Expand);
        root->AddComponent<GraphicRaycaster>();
        GameObject* body = GameObject::Create("body", root->GetTransform());
        body->AddComponent<RectTransform>()->Stretch();
        body->AddComponent<CanvasGroup>();  // every form has one
        for (int i = 0; i < 20; ++i) {
            // Four columns 150 apart and five rows 200 apart, centred on the body. Panel 7 is
            // column 3, row 1, at x = 225, y = -200. The gaps of 10 and 80 between panels let the
            // moving mouse leave one and enter another.
            RectTransform* panel = Widget(
                body->GetTransform(),
                {static_cast<float>(i % 4) * 150 - 225, static_cast<float>(i / 4) * 200 - 400},
                {140, 120});
            panel->GetGameObject()->AddComponent<Image>();
            panel->GetGameObject()->AddComponent<Button>();
            RectTransform* label = Widget(panel->GetTransform(), {0, 0}, {120, 40});
            auto* text = label->GetGameObject()->AddComponent<Text>();
            text->SetText("label");
            // Keeps the label out of the raycast, so the pointer meets the panel that carries the
            // button.
            text->RaycastTarget(false);
        }
    }
}

void BM_UiFrame(benchmark::State& state) {
    // The mouse positions in step wrap at the same 540 and 960; change them together.
    Screen::SetSize(540, 960);
    auto scene = std::make_unique<Scene>("bench");
    // Must come before BuildForms, whose Create calls name no scene.
    Scene::SetActive(scene.get());
    BuildForms();
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    auto backend = std::make_unique<ScriptInputBackend>();
    // Input takes ownership of the backend, so this plain pointer is kept for pushing events. It
    // must not be used after Input::Reset.
    ScriptInputBackend* script = backend.get();
    Input::SetBackend(std::move(backend));
    int frame = 0;
    auto step = [&] {
        ++frame;
        // The move is pushed before Input::Update reads it, and the event system runs last, so it
        // sees this frame's position. Frame 100 gives (100, 700); frame 600 wraps to (60, 360).
        script->Push({InputEventKind::MouseMove, 0, static_cast<float>(frame % 540),
                      static_cast<float>((frame * 7) % 960), 0});
        Input::Update(frame);
        EventSystem::ProcessCurrent();
    };
    for (int i = 0; i < 600; ++i) step();  // warm up: every widget hovered once
    long long allocations = 0;
    long long frames = 0;
    for (auto _ : state) {
        // Counted around each step and summed, so allocations outside step stay out of the
        // average.
        const long long before = AllocationCounter::SoFar();
        step();
        allocations += AllocationCounter::SoFar() - before;
        ++frames;
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(allocations) / static_cast<double>(frames);
    // The scene, queue and input backend outlive a single call unless cleared here, and the
    // library may call this function again. The scene goes first, so anything its teardown queues
    // is cleared too.
    scene.reset();
    DestroyQueue::Clear();
    Input::Reset();
}
BENCHMARK(BM_UiFrame);

}  // namespace

BENCHMARK_MAIN();
