#pragma once

#include <map>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/raycast_result.h"

namespace engine {

// Turns the frame's pointers into UI events: the pointer-over-UI test, presses and
// releases, drags, and clicks. A click goes to the click target (the first object from the
// topmost hit upwards with a click handler) when the pointer is pressed and released over
// the same target; a raycast target with no handler above it (a modal backdrop) takes the
// touch and nothing beneath it gets it. Touches are used when there are any, else the mouse.
class Canvas;

class EventSystem final : public Behaviour {
public:
    EventSystem();
    EventSystem(const EventSystem& other);
    ~EventSystem() override;

    // The most recently enabled event system, or null.
    static EventSystem* Current();

    // Whether the mouse (id -1) or the finger with this id was over a UI raycast target in
    // this frame's processing.
    bool IsPointerOverGameObject(int pointerId = -1) const;
    // Every hit under the point, topmost first.
    std::vector<RaycastResult> RaycastAll(Vector2 screenPoint) const;
    void RaycastAll(Vector2 screenPoint, std::vector<RaycastResult>& results) const;

    // Reads Input and dispatches; run once per frame after the input is read.
    void Process();
    static void ProcessCurrent();

    void OnEnable() override;
    void OnDisable() override;

private:
    struct Pointer {
        PointerEventData data;
        GameObject* pressTarget = nullptr;  // click handler of the press
        GameObject* downTarget = nullptr;   // pointer-down handler of the press
        GameObject* dragTarget = nullptr;
        int pressId = 0;  // instance ids, to tell a destroyed target
        int downId = 0;
        int dragId = 0;
        bool pressed = false;
    };

    void Press(Pointer& p, Vector2 position);
    void Move(Pointer& p, Vector2 position);
    void Release(Pointer& p, Vector2 position);
    void Hover(GameObject* hit);
    GameObject* TopHit(Vector2 position, bool& overUi) const;

    std::map<int, Pointer> m_Pointers;
    std::vector<std::pair<int, bool>> m_Over;  // pointer id, over UI this frame
    mutable std::vector<RaycastResult> m_Hits;
    mutable std::vector<Canvas*> m_Canvases;
    GameObject* m_Hovered = nullptr;
    int m_HoveredId = 0;
    bool m_InProcess = false;  // layouts are fresh: raycasts need not redo them
};

}  // namespace engine
