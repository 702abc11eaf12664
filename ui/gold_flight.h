#pragma once

namespace engine {
class Transform;
}
namespace LoomkitRuntime {
class EventComponent;
class UIComponent;
}  // namespace LoomkitRuntime

// Lets gold fly from a point of a form to the gold counter, when the counter is open. The
// form passes the components it keeps; either missing lets nothing fly.
class GoldFlight {
public:
    static void FromForm(LoomkitRuntime::UIComponent* ui, LoomkitRuntime::EventComponent* events,
                         void* sender, engine::Transform* from);
};
