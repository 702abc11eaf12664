#pragma once

namespace engine {
class Transform;
}

class ControlCinmaEvent;

// The camera as the salon and its characters ask it: follow the player, queue a camera
// request, tell whether the player may move. The camera module registers itself here when
// it starts; before that (and in scenes without it) Current is none.
class IFollowCinema {
public:
    virtual ~IFollowCinema() = default;

    virtual void SetClientControl(engine::Transform* player) = 0;
    // Takes ownership of the request; it goes back to the pool once served.
    virtual void AddControlEvent(ControlCinmaEvent* request) = 0;
    virtual bool CanMove() const = 0;

    static IFollowCinema* Current() { return s_Current; }
    static void Current(IFollowCinema* cinema) { s_Current = cinema; }

private:
    static inline IFollowCinema* s_Current = nullptr;
};
