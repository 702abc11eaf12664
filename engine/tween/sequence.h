#pragma once

#include <functional>
#include <vector>

#include "engine/tween/tween.h"

namespace engine {

// Tweens and callbacks laid out on one timeline. Tweens added to a sequence belong to it and
// are no longer run on their own; endless child loops count as one loop.
class Sequence final : public Tween {
public:
    static constexpr int kPool = 4;

    Sequence();
    Sequence& Append(Tween& tween);
    // Starts with the tween or callback added last.
    Sequence& Join(Tween& tween);
    Sequence& Insert(float atTime, Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float atTime, std::function<void()> callback);

protected:
    void Apply(float eased, float linear) override;
    void Recycle() override;

private:
    struct Item {
        Tween* tween;
        float start;
    };
    struct Callback {
        float time;
        std::function<void()> call;
    };
    void Place(Tween& tween, float start);
    void Extend(float end);

    std::vector<Item> m_Items;
    std::vector<Callback> m_Callbacks;
    float m_LastStart = 0.0f;
    float m_Previous = -1.0f;
};

}  // namespace engine
