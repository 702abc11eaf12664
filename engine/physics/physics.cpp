/*
 * Finds trigger contacts once per fixed step and reports how they changed. Simulate measures
 * triggers and movers, sweeps along x for overlapping pairs, and merges the sorted result with the
 * last step's list into events that Dispatch sends to both sides. Remove sends exits by itself,
 * outside the step. Apart from this, RefreshSolids keeps the list that character controllers push
 * against. Callbacks can change this shared static state while events go out, so events are copied
 * and their colliders checked before use.
 */
#include "engine/physics/physics.h"

#include <algorithm>

#include "engine/app/frame_loop.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/shape_overlap.h"
#include "engine/time/time.h"

namespace engine {

Vector3 Physics::s_Gravity{0.0f, -9.81f, 0.0f};
float Physics::s_FloorHeight = 0.0f;
int Physics::s_NextOrder = 0;
int Physics::s_SolidsFrame = -1;
bool Physics::s_SolidsDirty = true;
int Physics::s_DispatchDepth = 0;
std::vector<Collider*> Physics::s_Colliders;
std::vector<Collider*> Physics::s_Solids;
std::vector<Collider*> Physics::s_Triggers;
std::vector<Collider*> Physics::s_Movers;
// Kept sorted by trigger order, then other order; the merge in Simulate depends on it, and erasing
// entries preserves it.
std::vector<Physics::Contact> Physics::s_Contacts;
std::vector<Physics::Contact> Physics::s_Next;
std::vector<Physics::Event> Physics::s_Events;
std::vector<std::vector<Behaviour*>> Physics::s_Receivers;
std::vector<std::vector<int>> Physics::s_ReceiverIds;

namespace {
bool Before(int aTrigger, int aOther, int bTrigger, int bOther) {
    return aTrigger != bTrigger ? aTrigger < bTrigger : aOther < bOther;
}
}  // namespace

void Physics::EnsureHooked() {
    // Checked on each Add, so the step is hooked when the first collider arrives and not hooked
    // twice.
    if (!FrameLoop::IsRegistered(FramePhase::FixedStep, "physics"))
        FrameLoop::Register(FramePhase::FixedStep, "physics", [] { Simulate(); });
}

// Add asks this once. A body that comes or goes later is handled by BodyChanged, so either may be
// enabled first.
bool Physics::IsMover(const Collider& collider) {
    if (dynamic_cast<const CharacterController*>(&collider)) return true;
    const Rigidbody* body =
        collider.GetGameObject() ? collider.GetGameObject()->GetComponent<Rigidbody>() : nullptr;
    return body && body->IsActiveAndEnabled();
}

void Physics::BodyChanged(GameObject& object, const Rigidbody* body) {
    // A controller stays a mover whether or not its object has a body.
    for (Collider* c : s_Colliders)
        if (c->GetGameObject() == &object) c->m_Mover = c->m_Controller || body != nullptr;
}

void Physics::Add(Collider& collider) {
    if (collider.m_Order >= 0) return;
    EnsureHooked();
    // Numbers only grow, so a collider that is disabled and enabled again moves to the end of the
    // order.
    collider.m_Order = s_NextOrder++;
    collider.m_Controller = dynamic_cast<const CharacterController*>(&collider) != nullptr;
    collider.m_Mover = IsMover(collider);
    s_Colliders.push_back(&collider);
    s_SolidsDirty = true;
}

void Physics::Forget(Collider& collider) {
    if (collider.m_Order < 0) return;
    collider.m_Order = -1;
    s_Colliders.erase(std::remove(s_Colliders.begin(), s_Colliders.end(), &collider),
                      s_Colliders.end());
    auto drop = [&](std::vector<Collider*>& list) {
        list.erase(std::remove(list.begin(), list.end(), &collider), list.end());
    };
    drop(s_Solids);
    drop(s_Triggers);
    drop(s_Movers);
    // A collider can be the trigger in one contact and the other side in the next, so both ends
    // are compared.
    auto touches = [&](const Contact& c) { return c.trigger == &collider || c.other == &collider; };
    s_Contacts.erase(std::remove_if(s_Contacts.begin(), s_Contacts.end(), touches),
                     s_Contacts.end());
    s_Next.erase(std::remove_if(s_Next.begin(), s_Next.end(), touches), s_Next.end());
    // Pending enters and stays of the collider are void; exits of contacts that ended this step
    // still reach the side that lives on.
    for (Event& e : s_Events)
        if (touches(e.contact) && e.call != Call::Exit) e.contact.trigger = nullptr;
    s_SolidsDirty = true;
}

void Physics::Remove(Collider& collider) {
    if (collider.m_Order < 0) return;
    // Exits for every contact it had, then it leaves the world.
    const std::size_t first = s_Events.size();
    for (const Contact& c : s_Contacts)
        if (c.trigger == &collider || c.other == &collider) s_Events.push_back({Call::Exit, c});
    // Copied out and cut from the shared list before any callback runs: a callback may remove
    // another collider and use s_Events again, and a Dispatch in progress would otherwise send
    // these exits a second time.
    const std::vector<Event> exits(s_Events.begin() + static_cast<std::ptrdiff_t>(first),
                                   s_Events.end());
    s_Events.resize(first);
    // Leaves the world first, so callbacks for the exits no longer find the collider in the
    // contact list.
    Forget(collider);
    for (const Event& e : exits) Deliver(e);
}

void Physics::RefreshSolids() {
    // Several moves in one frame share one measurement; a collider added or dropped in between
    // forces a new one.
    if (!s_SolidsDirty && s_SolidsFrame == Time::FrameCount()) return;
    s_Solids.clear();
    for (Collider* c : s_Colliders) {
        if (c->IsTrigger() || c->m_Controller) continue;
        c->MeasureShape();
        s_Solids.push_back(c);
    }
    s_SolidsFrame = Time::FrameCount();
    s_SolidsDirty = false;
}

bool Physics::InContact(const Collider& trigger, const Collider& other) {
    return std::any_of(s_Contacts.begin(), s_Contacts.end(), [&](const Contact& c) {
        return c.trigger == &trigger && c.other == &other;
    });
}

void Physics::Simulate() {
    s_Triggers.clear();
    s_Movers.clear();
    for (Collider* c : s_Colliders) {
        // Only these can form a contact, so solids that stand still cost no measuring here.
        if (c->IsTrigger() || c->m_Mover) c->MeasureShape();
        if (c->IsTrigger()) s_Triggers.push_back(c);
        if (c->m_Mover) s_Movers.push_back(c);
    }
    // Sweep along x: movers sorted by their left edge, each trigger looks only at those whose
    // x range can reach it.
    std::sort(s_Movers.begin(), s_Movers.end(), [](const Collider* a, const Collider* b) {
        return a->m_Shape.boundsMin.x < b->m_Shape.boundsMin.x;
    });
    // The widest mover bounds how far left of a trigger a mover can start and still reach it. For
    // a trigger from x 10 to 12 and a widest of 3, left edges from 7 to 12 are tested; one at 6.5
    // ends at 9.5 or before.
    float widest = 0.0f;
    for (const Collider* m : s_Movers)
        widest = std::max(widest, m->m_Shape.boundsMax.x - m->m_Shape.boundsMin.x);
    s_Next.clear();
    for (Collider* t : s_Triggers) {
        const ColliderShape& ts = t->m_Shape;
        auto first =
            std::lower_bound(s_Movers.begin(), s_Movers.end(), ts.boundsMin.x - widest,
                             [](const Collider* m, float x) { return m->m_Shape.boundsMin.x < x; });
        for (auto it = first; it != s_Movers.end() && (*it)->m_Shape.boundsMin.x <= ts.boundsMax.x;
             ++it) {
            Collider* m = *it;
            // A trigger on a moving object is in both lists and would otherwise meet itself or its
            // own object's colliders.
            if (t == m || t->GetGameObject() == m->GetGameObject()) continue;
            if (ShapeOverlap::Overlaps(ts, m->m_Shape))
                s_Next.push_back(
                    {t, m, t->m_Order, m->m_Order, t->GetInstanceID(), m->GetInstanceID()});
        }
    }
    // The sweep finds movers by x position, which changes from step to step; registration order
    // makes the lists comparable.
    std::sort(s_Next.begin(), s_Next.end(), [](const Contact& a, const Contact& b) {
        return Before(a.triggerOrder, a.otherOrder, b.triggerOrder, b.otherOrder);
    });

    // Merge the old and new sorted lists: only new -> enter, both -> stay, only old -> exit.
    s_Events.clear();
    // For example, old (1,4), (2,3) and new (2,3), (2,5) give exit (1,4), stay (2,3), enter (2,5).
    // Events come out in the same order as the contacts.
    std::size_t i = 0, j = 0;
    while (i < s_Contacts.size() || j < s_Next.size()) {
        if (j == s_Next.size() ||
            (i < s_Contacts.size() && Before(s_Contacts[i].triggerOrder, s_Contacts[i].otherOrder,
                                             s_Next[j].triggerOrder, s_Next[j].otherOrder))) {
            s_Events.push_back({Call::Exit, s_Contacts[i++]});
        } else if (i == s_Contacts.size() ||
                   Before(s_Next[j].triggerOrder, s_Next[j].otherOrder, s_Contacts[i].triggerOrder,
                          s_Contacts[i].otherOrder)) {
            s_Events.push_back({Call::Enter, s_Next[j++]});
        } else {
            s_Events.push_back({Call::Stay, s_Next[j++]});
            ++i;
        }
    }
    // Swapped before dispatch, so callbacks that ask InContact see this step's contacts, and a
    // Remove from a callback builds its exits from them.
    s_Contacts.swap(s_Next);
    Dispatch();
}

void Physics::Dispatch() {
    // Callbacks may disable colliders, which drops their pending events; walk by index.
    for (std::size_t k = 0; k < s_Events.size(); ++k) {
        // A copy, because a callback that removes a collider appends to s_Events and may move its
        // storage.
        const Event e = s_Events[k];
        Deliver(e);
    }
    s_Events.clear();
}

bool Physics::Live(const Contact& c) {
    // A null trigger marks an event voided by Forget; the test comes first so that such an event
    // goes no further.
    return c.trigger != nullptr && Object::IsAlive(c.trigger, c.triggerId) &&
           Object::IsAlive(c.other, c.otherId);
}

void Physics::Deliver(const Event& e) {
    const Contact& c = e.contact;
    if (c.trigger == nullptr) return;
    // A side being disabled is still alive here (its OnDisable sends the exits), so both
    // sides hear the exit; a side already gone cannot be named to the other.
    if (!Live(c)) return;
    Send(e.call, *c.trigger, *c.other);
    // Checked again because the first side's callbacks may have destroyed either collider.
    if (Live(c)) Send(e.call, *c.other, *c.trigger);
}

void Physics::Send(Call call, Collider& to, Collider& about) {
    GameObject* object = to.GetGameObject();
    if (!object) return;
    if (static_cast<std::size_t>(s_DispatchDepth) >= s_Receivers.size()) s_Receivers.emplace_back();
    if (static_cast<std::size_t>(s_DispatchDepth) >= s_ReceiverIds.size())
        s_ReceiverIds.emplace_back();
    std::vector<Behaviour*>& receivers = s_Receivers[static_cast<std::size_t>(s_DispatchDepth)];
    std::vector<int>& ids = s_ReceiverIds[static_cast<std::size_t>(s_DispatchDepth)];
    receivers.clear();
    object->GetComponents(receivers);
    ids.clear();
    // Ids are noted before any callback runs, so a receiver destroyed by an earlier one can be
    // recognised.
    for (const Behaviour* b : receivers) ids.push_back(b->GetInstanceID());
    ++s_DispatchDepth;
    const int aboutId = about.GetInstanceID();
    for (std::size_t k = 0; k < receivers.size(); ++k) {
        Behaviour* b = receivers[k];
        // Once the collider being reported is gone, the remaining receivers have nothing to be
        // told about.
        if (!Object::IsAlive(&about, aboutId)) break;
        // Colliders are behaviours too, and are passed over as receivers.
        if (!Object::IsAlive(b, ids[k]) || dynamic_cast<Collider*>(b)) continue;
        switch (call) {
            case Call::Enter:
                b->OnTriggerEnter(about);
                break;
            case Call::Stay:
                b->OnTriggerStay(about);
                break;
            case Call::Exit:
                b->OnTriggerExit(about);
                break;
        }
    }
    --s_DispatchDepth;
}

}  // namespace engine
