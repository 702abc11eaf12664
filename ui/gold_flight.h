#pragma once

namespace engine {
class Transform;
}

// Lets gold fly from a point of a form to the gold counter, when the counter is open.
class GoldFlight {
public:
    static void FromForm(void* sender, engine::Transform* from);
};
