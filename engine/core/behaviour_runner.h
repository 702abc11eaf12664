#pragma once

#include <cstddef>
#include <vector>

namespace engine {

class Behaviour;
struct BehaviourPassList;

// Calls Start, Update and LateUpdate on live behaviours in creation order. Behaviours created
// during a pass are first updated in the next frame; Start runs before the first Update. A
// behaviour whose class leaves Update or LateUpdate as the base's drops out of that pass.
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
    template <class Step, class Unused, class Slot>
    static void Pass(BehaviourPassList& list, Step step, Unused unused, Slot slotOf);
    static void Compact();
};

}  // namespace engine
