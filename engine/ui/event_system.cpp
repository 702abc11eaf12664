/*
 * Raycasts each pointer against the root canvases and delivers the outcome to handler components
 * found by walking up from the topmost hit. Process drives a frame: it lays the canvases out once,
 * then feeds each pointer's Pointer record through Press, Move and Release, with Hover for the
 * mouse only. The targets chosen at the press stay in that record together with their instance
 * ids, so later events reach the same objects and destroyed ones are passed over. Enabled systems
 * register in a shared list whose last entry is the current one.
 */
#include "engine/ui/event_system.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/i_drag_handler.h"
#include "engine/ui/i_pointer_click_handler.h"
#include "engine/ui/i_pointer_down_handler.h"
#include "engine/ui/i_pointer_up_handler.h"
#include "engine/ui/selectable.h"

namespace engine {

namespace {

// A function-local static is built on first use, so the list is ready however early a system
// registers.
std::vector<EventSystem*>& LiveSystems() {
    static std::vector<EventSystem*> systems;
    return systems;
}

template <class Handler>
bool Handles(const Component* component) {
    if (ComponentCast::As<Handler>(component) == nullptr) return false;
    // A component that is not a Behaviour has no enabled state, so it counts as live.
    const auto* behaviour = ComponentCast::As<Behaviour>(component);
    return behaviour == nullptr || behaviour->IsActiveAndEnabled();
}

// The first object from `from` upwards with a live handler of this kind.
template <class Handler>
GameObject* HandlerObject(GameObject* from) {
    for (Transform* t = from != nullptr ? from->GetTransform() : nullptr; t != nullptr;
         t = t->Parent()) {
        GameObject* object = t->GetGameObject();
        // An inactive object is passed over, but the climb goes on to its parents.
        if (!object->ActiveInHierarchy()) continue;
        for (const auto& component : object->Components())
            if (Handles<Handler>(component.get())) return object;
    }
    return nullptr;
}

// Calls every live handler of one kind on the target. The target was stored at the press and may
// have been destroyed or deactivated since, so it is checked against its id first.
template <class Handler, class Call>
void Execute(GameObject* target, int id, Call call) {
    if (target == nullptr || !Object::IsAlive(target, id) || !target->ActiveInHierarchy()) return;
    // Handlers are gathered before the first call, because a handler may add or remove components
    // and disturb the list being walked.
    std::vector<Handler*> handlers;
    for (const auto& component : target->Components())
        if (Handles<Handler>(component.get()))
            handlers.push_back(ComponentCast::As<Handler>(component.get()));
    for (Handler* h : handlers) call(*h);
}

int IdOf(const GameObject* object) { return object != nullptr ? object->GetInstanceID() : 0; }

}  // namespace

EventSystem::EventSystem() = default;
// Copies only the Behaviour part: the copy starts with no pointers or hover, and joins the live
// list in OnEnable.
EventSystem::EventSystem(const EventSystem& other) : Behaviour(other) {}
// Leaves the list even without a prior OnDisable, so Current cannot return a destroyed system.
EventSystem::~EventSystem() { std::erase(LiveSystems(), this); }

EventSystem* EventSystem::Current() {
    return LiveSystems().empty() ? nullptr : LiveSystems().back();
}

void EventSystem::OnEnable() {
    // Erasing first keeps one entry per system and moves a re-enabled one to the end, where
    // Current looks.
    std::erase(LiveSystems(), this);
    LiveSystems().push_back(this);
}

void EventSystem::OnDisable() {
    std::erase(LiveSystems(), this);
    // Presses in progress are forgotten without up or click events.
    m_Pointers.clear();
    m_Over.clear();
    m_Hovered = nullptr;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    // Holds what the last Process recorded. An id that was not recorded gives false, as -1 does
    // while touches are in use.
    for (const auto& [id, over] : m_Over)
        if (id == pointerId) return over;
    return false;
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPoint) const {
    std::vector<RaycastResult> results;
    RaycastAll(screenPoint, results);
    return results;
}

void EventSystem::RaycastAll(Vector2 screenPoint, std::vector<RaycastResult>& results) const {
    results.clear();
    Canvas::RootCanvases(m_Canvases);
    // Process has already laid the canvases out, so only a raycast from outside it pays for fresh
    // layouts here.
    if (!m_InProcess)
        for (Canvas* canvas : m_Canvases) canvas->UpdateLayout();
    // Later canvases draw over earlier ones of the same sorting order, so they are hit first.
    for (auto it = m_Canvases.rbegin(); it != m_Canvases.rend(); ++it) {
        const Canvas* canvas = *it;
        const GraphicRaycaster* raycaster =
            canvas->GetGameObject()->GetComponent<GraphicRaycaster>();
        if (raycaster != nullptr && raycaster->IsActiveAndEnabled())
            raycaster->Raycast(screenPoint, results);
    }
    // Insertion sort: stable and allocation-free for the few hits under a point.
    auto above = [](const RaycastResult& a, const RaycastResult& b) {
        // Camera depth decides first, then sorting order, then drawing order. At equal camera
        // depth, sorting orders 0, 2, 1 end up as 2, 1, 0. The strict comparisons leave full ties
        // in the order they were found.
        if (a.cameraDepth != b.cameraDepth) return a.cameraDepth > b.cameraDepth;
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
        return a.depth > b.depth;
    };
    for (std::size_t i = 1; i < results.size(); ++i)
        for (std::size_t j = i; j > 0 && above(results[j], results[j - 1]); --j)
            std::swap(results[j], results[j - 1]);
}

GameObject* EventSystem::TopHit(Vector2 position, bool& overUi) const {
    RaycastAll(position, m_Hits);
    // Any hit counts as being over UI, even one with no handler above it.
    overUi = !m_Hits.empty();
    return m_Hits.empty() ? nullptr : m_Hits.front().gameObject;
}

// Starts a new press from a clean record and fixes its targets. The three searches are separate,
// so they may settle on different objects: a press on a button inside a draggable panel can click
// the button and drag the panel.
void EventSystem::Press(Pointer& p, Vector2 position) {
    bool overUi = false;
    GameObject* hit = TopHit(position, overUi);
    p = Pointer{};
    p.data.position = p.data.pressPosition = position;
    p.data.pointerEnter = hit;
    p.pressed = true;
    p.downTarget = HandlerObject<IPointerDownHandler>(hit);
    p.pressTarget = HandlerObject<IPointerClickHandler>(hit);
    p.dragTarget = HandlerObject<IDragHandler>(hit);
    p.downId = IdOf(p.downTarget);
    p.pressId = IdOf(p.pressTarget);
    p.dragId = IdOf(p.dragTarget);
    p.data.pointerPress = p.pressTarget;
    // Sent last, so the handler sees the completed event data.
    Execute<IPointerDownHandler>(p.downTarget, p.downId,
                                 [&](IPointerDownHandler& h) { h.OnPointerDown(p.data); });
}

void EventSystem::Move(Pointer& p, Vector2 position) {
    // The delta must be taken before the stored position is overwritten: going from (100, 50) to
    // (103, 50) gives (3, 0).
    p.data.delta = position - p.data.position;
    p.data.position = position;
    // A still pointer sends no drag. This also covers the frame of a mouse press, where Move
    // follows Press at the same position.
    if (p.pressed && p.data.delta != Vector2::zero())
        Execute<IDragHandler>(p.dragTarget, p.dragId, [&](IDragHandler& h) { h.OnDrag(p.data); });
}

void EventSystem::Release(Pointer& p, Vector2 position) {
    if (!p.pressed) return;
    p.data.delta = position - p.data.position;
    p.data.position = position;
    // The up event goes to the object that took the down event, wherever the pointer is now,
    // provided it also handles up events.
    Execute<IPointerUpHandler>(p.downTarget, p.downId,
                               [&](IPointerUpHandler& h) { h.OnPointerUp(p.data); });
    bool overUi = false;
    // The hit test runs after the up handlers, so what they show or hide affects whether the click
    // counts.
    GameObject* under = HandlerObject<IPointerClickHandler>(TopHit(position, overUi));
    if (under != nullptr && under == p.pressTarget)
        Execute<IPointerClickHandler>(p.pressTarget, p.pressId,
                                      [&](IPointerClickHandler& h) { h.OnPointerClick(p.data); });
    p.pressed = false;
    // Execute ignores null targets, so the leftover ids do no harm.
    p.pressTarget = p.downTarget = p.dragTarget = nullptr;
}

void EventSystem::Hover(GameObject* hit) {
    GameObject* target = HandlerObject<Selectable>(hit);
    // Moving between children of the same selectable resolves to the same target, so nothing is
    // marked again.
    if (target == m_Hovered) return;
    auto mark = [](GameObject* object, bool hovered) {
        for (const auto& component : object->Components())
            if (auto* selectable = ComponentCast::As<Selectable>(component.get()))
                selectable->Hovered(hovered);
    };
    // The old target may have been destroyed since the last frame, hence the id check before it is
    // unmarked.
    if (m_Hovered != nullptr && Object::IsAlive(m_Hovered, m_HoveredId)) mark(m_Hovered, false);
    m_Hovered = target;
    m_HoveredId = IdOf(target);
    if (m_Hovered != nullptr) mark(m_Hovered, true);
}

void EventSystem::Process() {
    m_Over.clear();
    Canvas::RootCanvases(m_Canvases);
    for (Canvas* canvas : m_Canvases) canvas->UpdateLayout();
    m_InProcess = true;
    if (Input::TouchCount() > 0) {
        for (const Touch& touch : Input::Touches()) {
            Pointer& p = m_Pointers[touch.fingerId];
            bool overUi = false;
            // Tested before dispatch, so the recorded answer reflects the UI as it was before this
            // touch's own handlers ran.
            TopHit(touch.position, overUi);
            m_Over.emplace_back(touch.fingerId, overUi);
            switch (touch.phase) {
                case TouchPhase::Began:
                    Press(p, touch.position);
                    break;
                case TouchPhase::Moved:
                // A stationary touch still goes through Move, which resets its delta to zero and
                // sends no drag.
                case TouchPhase::Stationary:
                    Move(p, touch.position);
                    break;
                case TouchPhase::Ended:
                    Release(p, touch.position);
                    break;
                case TouchPhase::Canceled:
                    // A cancelled touch ends with neither an up event nor a click.
                    p.pressed = false;
                    break;
            }
            p.data.pointerId = touch.fingerId;
        }
        // Finished fingers are dropped only after the loop, while no reference into the map is in
        // use.
        std::erase_if(m_Pointers, [](const auto& entry) { return !entry.second.pressed; });
    } else if (!Input::MousePresent()) {
        Hover(nullptr);  // no pointer at all: nothing is under it, nothing to hit
    } else {
        const Vector3 mouse = Input::MousePosition();
        const Vector2 position(mouse.x, mouse.y);
        Pointer& p = m_Pointers[-1];
        bool overUi = false;
        GameObject* hit = TopHit(position, overUi);
        m_Over.emplace_back(-1, overUi);
        Hover(hit);
        // The order matters when a button goes down and up within one frame: press, move and
        // release then still make a full click.
        if (Input::GetMouseButtonDown(0)) Press(p, position);
        if (Input::GetMouseButton(0)) Move(p, position);
        if (Input::GetMouseButtonUp(0)) Release(p, position);
        p.data.pointerId = -1;
    }
    m_InProcess = false;
    // Runs after dispatch, so the tints can take in this frame's hover and press changes.
    Selectable::UpdateAllTints();
}

void EventSystem::ProcessCurrent() {
    if (EventSystem* current = Current(); current != nullptr && current->IsActiveAndEnabled())
        current->Process();
}

}  // namespace engine
