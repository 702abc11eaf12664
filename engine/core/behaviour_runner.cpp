#include "engine/core/behaviour_runner.h"

#include "engine/core/behaviour.h"

#include <cstddef>

namespace engine {
namespace {

struct RunnerState {
    std::vector<Behaviour*> behaviours;
    std::vector<Behaviour*> starts;
    std::vector<Behaviour*> running;  // the start batch being run, kept to reuse its storage
    std::size_t holes = 0;
    int passDepth = 0;
};

RunnerState& State() {
    static RunnerState state;
    return state;
}

}  // namespace

void BehaviourRunner::Add(Behaviour* behaviour) {
    RunnerState& s = State();
    if (s.behaviours.capacity() == 0) s.behaviours.reserve(1024);
    behaviour->m_RunnerSlot = static_cast<int>(s.behaviours.size());
    s.behaviours.push_back(behaviour);
}

void BehaviourRunner::Remove(Behaviour* behaviour) {
    RunnerState& s = State();
    if (behaviour->m_RunnerSlot >= 0) {
        s.behaviours[static_cast<std::size_t>(behaviour->m_RunnerSlot)] = nullptr;
        behaviour->m_RunnerSlot = -1;
        ++s.holes;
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
    State().starts.push_back(behaviour);
}

void BehaviourRunner::RunStarts() {
    RunnerState& s = State();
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

template <class Step>
void BehaviourRunner::Pass(Step step) {
    RunnerState& s = State();
    // The depth comes back down even when a step throws, or the list would never be compacted.
    struct Depth {
        int& depth;
        explicit Depth(int& d) : depth(d) { ++depth; }
        ~Depth() { --depth; }
    };
    {
        const Depth depth(s.passDepth);
        const std::size_t count = s.behaviours.size();
        for (std::size_t i = 0; i < count; ++i) {
            Behaviour* b = s.behaviours[i];
            if (b != nullptr && b->m_Live && b->m_Started) step(*b);
        }
    }
    Compact();
}

void BehaviourRunner::RunUpdate() {
    Compact();
    Pass([](Behaviour& b) { b.Update(); });
}

void BehaviourRunner::RunLateUpdate() {
    Pass([](Behaviour& b) { b.LateUpdate(); });
}

std::size_t BehaviourRunner::Count() { return State().behaviours.size() - State().holes; }

void BehaviourRunner::Compact() {
    RunnerState& s = State();
    if (s.holes == 0 || s.passDepth > 0) return;
    std::size_t kept = 0;
    for (Behaviour* b : s.behaviours) {
        if (b == nullptr) continue;
        b->m_RunnerSlot = static_cast<int>(kept);
        s.behaviours[kept++] = b;
    }
    s.behaviours.resize(kept);
    s.holes = 0;
}

}  // namespace engine
