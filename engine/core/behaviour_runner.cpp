#include "engine/core/behaviour_runner.h"

#include "engine/core/behaviour.h"

#include <cstddef>

namespace engine {

// The behaviours one pass calls, in creation order; removed ones leave holes until the next
// compaction, so a pass in progress never sees its list move.
struct BehaviourPassList {
    std::vector<Behaviour*> behaviours;
    std::size_t holes = 0;

    void Add(Behaviour* b, int& slot) {
        if (behaviours.capacity() == 0) behaviours.reserve(1024);
        slot = static_cast<int>(behaviours.size());
        behaviours.push_back(b);
    }
    void Drop(int& slot) {
        if (slot < 0) return;
        behaviours[static_cast<std::size_t>(slot)] = nullptr;
        slot = -1;
        ++holes;
    }
    template <class Slot>
    void Compact(Slot slotOf) {
        if (holes == 0) return;
        std::size_t kept = 0;
        for (Behaviour* b : behaviours) {
            if (b == nullptr) continue;
            slotOf(*b) = static_cast<int>(kept);
            behaviours[kept++] = b;
        }
        behaviours.resize(kept);
        holes = 0;
    }
};

namespace {

struct RunnerState {
    BehaviourPassList updates;
    BehaviourPassList lateUpdates;
    std::vector<Behaviour*> starts;
    std::vector<Behaviour*> running;  // the start batch being run, kept to reuse its storage
    std::size_t count = 0;
    int passDepth = 0;
};

RunnerState& TheRunner() {
    static RunnerState state;
    return state;
}

}  // namespace

void BehaviourRunner::Add(Behaviour* behaviour) {
    RunnerState& s = TheRunner();
    if (behaviour->m_Registered) return;
    behaviour->m_Registered = true;
    ++s.count;
    s.updates.Add(behaviour, behaviour->m_UpdateSlot);
    s.lateUpdates.Add(behaviour, behaviour->m_LateUpdateSlot);
}

void BehaviourRunner::Remove(Behaviour* behaviour) {
    RunnerState& s = TheRunner();
    if (behaviour->m_Registered) {
        behaviour->m_Registered = false;
        --s.count;
        s.updates.Drop(behaviour->m_UpdateSlot);
        s.lateUpdates.Drop(behaviour->m_LateUpdateSlot);
    }
    if (behaviour->m_StartQueued) {
        for (auto& queued : s.starts)
            if (queued == behaviour) queued = nullptr;
        for (auto& queued : s.running)
            if (queued == behaviour) queued = nullptr;
        behaviour->m_StartQueued = false;
    }
}

void BehaviourRunner::QueueStart(Behaviour* behaviour) {
    if (behaviour->m_StartQueued) return;
    behaviour->m_StartQueued = true;
    TheRunner().starts.push_back(behaviour);
}

void BehaviourRunner::RunStarts() {
    RunnerState& s = TheRunner();
    // Starts may create behaviours whose Start also belongs before this frame's Update.
    while (!s.starts.empty()) {
        s.running.swap(s.starts);
        std::size_t i = 0;
        try {
            for (; i < s.running.size(); ++i) {
                Behaviour* b = s.running[i];
                if (b != nullptr) b->RunStart();
            }
        } catch (...) {
            // A Start that throws ends this pass; the rest of its batch starts in the next one,
            // and nothing is left in the running batch to be visited after it was destroyed.
            s.starts.insert(s.starts.begin(),
                            s.running.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                            s.running.end());
            s.running.clear();
            throw;
        }
        s.running.clear();
    }
}

template <class Step, class Unused, class Slot>
void BehaviourRunner::Pass(BehaviourPassList& list, Step step, Unused unused, Slot slotOf) {
    RunnerState& s = TheRunner();
    // The depth comes back down even when a step throws, or the list would never be compacted.
    struct Depth {
        int& depth;
        explicit Depth(int& d) : depth(d) { ++depth; }
        ~Depth() { --depth; }
    };
    {
        const Depth depth(s.passDepth);
        const std::size_t count = list.behaviours.size();
        for (std::size_t i = 0; i < count; ++i) {
            Behaviour* b = list.behaviours[i];
            if (b == nullptr || !b->m_Live || !b->m_Started) continue;
            step(*b);
            // Still in its place means still alive: a destroyed behaviour leaves a hole.
            if (list.behaviours[i] == b && unused(*b)) list.Drop(slotOf(*b));
        }
    }
    Compact();
}

void BehaviourRunner::RunUpdate() {
    Compact();
    Pass(
        TheRunner().updates, [](Behaviour& b) { b.Update(); },
        [](const Behaviour& b) { return b.m_UpdateUnused; },
        [](Behaviour& b) -> int& { return b.m_UpdateSlot; });
}

void BehaviourRunner::RunLateUpdate() {
    Pass(
        TheRunner().lateUpdates, [](Behaviour& b) { b.LateUpdate(); },
        [](const Behaviour& b) { return b.m_LateUpdateUnused; },
        [](Behaviour& b) -> int& { return b.m_LateUpdateSlot; });
}

std::size_t BehaviourRunner::Count() { return TheRunner().count; }

void BehaviourRunner::Compact() {
    RunnerState& s = TheRunner();
    if (s.passDepth > 0) return;
    s.updates.Compact([](Behaviour& b) -> int& { return b.m_UpdateSlot; });
    s.lateUpdates.Compact([](Behaviour& b) -> int& { return b.m_LateUpdateSlot; });
}

}  // namespace engine
