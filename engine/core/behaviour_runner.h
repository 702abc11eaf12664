#pragma once

#include <cstddef>
#include <vector>

namespace engine {

class Behaviour;

// Calls Start, Update and LateUpdate on live behaviours in creation order. Behaviours created
// during a pass are first updated in the next frame; Start runs before the first Update.
class BehaviourRunner {
public:
    static void Add(Behaviour* behaviour);
    static void Remove(Behaviour* behaviour);
    static void QueueStart(Behaviour* behaviour);

    static void RunStarts();
    static void RunUpdate();
    static void RunLateUpdate();
    static std::size_t Count();

private:
    template <class Step>
    static void Pass(Step step);
    static void Compact();
};

}  // namespace engine
