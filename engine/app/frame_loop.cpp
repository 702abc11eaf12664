/*
 * Runs frames as a fixed sequence of phases, each holding a sorted list of named hooks.
 * Registration and removal only mark or queue entries; the list itself changes when its phase next
 * starts. Run repeats polling and frames until a quit or a limit, while RunFrame measures time,
 * runs the phases and calls the platform around them. All state sits in one shared object without
 * locking, so calls must come from one thread.
 */
#include "engine/app/frame_loop.h"

#include "engine/app/app_settings.h"
#include "engine/app/platform.h"
#include "engine/core/behaviour_runner.h"
#include "engine/core/destroy_queue.h"
#include "engine/routine/routine_scheduler.h"
#include "engine/time/time.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <vector>

namespace engine {
namespace {

struct HookEntry {
    std::string name;
    FrameLoop::Hook hook;
    int order = 0;
    // Grows with every registration and breaks ties between equal orders.
    long long sequence = 0;
    bool removed = false;
    bool builtIn = false;
};

// New entries wait in added, because growing hooks while RunPhase walks it would invalidate the
// loop.
struct PhaseHooks {
    std::vector<HookEntry> hooks;
    std::vector<HookEntry> added;
    bool running = false;
    bool dirty = false;
};

constexpr int kBuiltInOrder = 0;

struct LoopState {
    std::array<PhaseHooks, kFramePhaseCount> phases;
    long long sequence = 0;
    bool quit = false;
    // A negative value means there is no previous frame to measure from.
    double lastFrameStart = -1.0;
    std::function<void(long long)> frameEnd;
    std::function<void()> paused;
    LoopState();
};

// Created on first use, so hooks can be registered during static initialisation.
LoopState& TheLoop() {
    static LoopState state;
    return state;
}

PhaseHooks& Phase(FramePhase phase) { return TheLoop().phases[static_cast<std::size_t>(phase)]; }

void Add(FramePhase phase, std::string name, FrameLoop::Hook hook, int order, bool builtIn) {
    LoopState& loop = TheLoop();
    PhaseHooks& p = loop.phases[static_cast<std::size_t>(phase)];
    p.added.push_back({std::move(name), std::move(hook), order, loop.sequence++, false, builtIn});
    p.dirty = true;
}

LoopState::LoopState() {
    for (auto& p : phases) p.hooks.reserve(16);
}

// Runs before any registration, so the built-in hooks get the lowest sequence numbers. A hook
// registered with order 0 therefore runs after the built-in one of order 0, and a negative order
// runs before it.
void InstallBuiltIns() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    Add(
        FramePhase::Update, "behaviours",
        [] {
            BehaviourRunner::RunStarts();
            BehaviourRunner::RunUpdate();
        },
        kBuiltInOrder, true);
    Add(
        FramePhase::LateUpdate, "behaviours", [] { BehaviourRunner::RunLateUpdate(); },
        kBuiltInOrder, true);
    Add(
        FramePhase::Routines, "routines", [] { RoutineScheduler::RunFrame(); }, kBuiltInOrder,
        true);
    Add(
        FramePhase::EndOfFrame, "routines", [] { RoutineScheduler::RunEndOfFrame(); },
        kBuiltInOrder, true);
    // Order 1000 puts the destroys after end-of-frame hooks of lower order, which can still use
    // objects queued for destruction.
    Add(
        FramePhase::EndOfFrame, "destroys", [] { DestroyQueue::Flush(); }, 1000, true);
}

// Drops removed entries, takes in the queued ones and sorts. An entry removed while still queued
// is moved with its flag set; RunPhase skips it.
void Settle(PhaseHooks& p) {
    if (!p.dirty) return;
    p.hooks.erase(std::remove_if(p.hooks.begin(), p.hooks.end(),
                                 [](const HookEntry& e) { return e.removed; }),
                  p.hooks.end());
    for (auto& entry : p.added) p.hooks.push_back(std::move(entry));
    p.added.clear();
    std::stable_sort(p.hooks.begin(), p.hooks.end(), [](const HookEntry& a, const HookEntry& b) {
        return a.order != b.order ? a.order < b.order : a.sequence < b.sequence;
    });
    p.dirty = false;
}

void RunPhase(FramePhase phase) {
    PhaseHooks& p = Phase(phase);
    Settle(p);
    p.running = true;
    for (const HookEntry& entry : p.hooks)
        if (!entry.removed) entry.hook();
    p.running = false;
}

// Searches queued entries too, so a duplicate is found before the phase has run. Removed ones are
// ignored, which frees their name at once. The pointer is valid only until either list changes.
HookEntry* FindEntry(PhaseHooks& p, const std::string& name) {
    for (auto* list : {&p.hooks, &p.added})
        for (auto& entry : *list)
            if (!entry.removed && entry.name == name) return &entry;
    return nullptr;
}

}  // namespace

const char* FramePhaseName(FramePhase phase) {
    // Indexed by the enum value, so the order must match FramePhase.
    static constexpr std::array<const char*, kFramePhaseCount> names = {
        "Input",     "FixedStep",  "Update",     "Routines", "Tweens",
        "Animators", "LateUpdate", "EndOfFrame", "Render",   "Commit"};
    return names[static_cast<std::size_t>(phase)];
}

void FrameLoop::Register(FramePhase phase, const std::string& name, Hook hook, int order) {
    InstallBuiltIns();
    if (!hook)
        throw std::invalid_argument(std::string("frame hook '") + name + "' has no function");
    if (FindEntry(Phase(phase), name) != nullptr)
        throw std::logic_error("frame hook '" + name + "' is already registered in phase " +
                               FramePhaseName(phase));
    Add(phase, name, std::move(hook), order, false);
}

bool FrameLoop::Unregister(FramePhase phase, const std::string& name) {
    PhaseHooks& p = Phase(phase);
    HookEntry* entry = FindEntry(p, name);
    if (entry == nullptr || entry->builtIn) return false;
    // Only flagged, since a hook may unregister itself while its function is still executing.
    entry->removed = true;
    p.dirty = true;
    return true;
}

bool FrameLoop::IsRegistered(FramePhase phase, const std::string& name) {
    InstallBuiltIns();
    return FindEntry(Phase(phase), name) != nullptr;
}

void FrameLoop::ClearHooks() {
    for (auto& p : TheLoop().phases) {
        for (auto* list : {&p.hooks, &p.added})
            for (auto& entry : *list)
                if (!entry.builtIn) entry.removed = true;
        p.dirty = true;
    }
}

void FrameLoop::RunFrame(Platform& platform) {
    InstallBuiltIns();
    LoopState& loop = TheLoop();
    const double now = platform.Now();
    // The first frame, and the first after a pause, gets a length of 0 instead of a huge jump.
    const double real = loop.lastFrameStart < 0.0 ? 0.0 : now - loop.lastFrameStart;
    loop.lastFrameStart = now;

    AppSettings::DeliverPendingLowMemory();
    const int fixedSteps = Time::BeginFrame(real);
    platform.BeginFrame();
    RunPhase(FramePhase::Input);
    // May run no times or several, depending on how much time has built up.
    for (int i = 0; i < fixedSteps; ++i) {
        Time::BeginFixedStep();
        RunPhase(FramePhase::FixedStep);
        Time::EndFixedStep();
    }
    RunPhase(FramePhase::Update);
    RunPhase(FramePhase::Routines);
    RunPhase(FramePhase::Tweens);
    RunPhase(FramePhase::Animators);
    RunPhase(FramePhase::LateUpdate);
    RunPhase(FramePhase::EndOfFrame);
    RunPhase(FramePhase::Render);
    platform.Render();
    platform.EndFrame();
    RunPhase(FramePhase::Commit);
}

long long FrameLoop::Run(Platform& platform, Limits limits) {
    LoopState& loop = TheLoop();
    // Clears an earlier request, so Quit has an effect only once Run has started. Called from a
    // hook, it lets the current frame finish.
    loop.quit = false;
    const double startTime = Time::UnscaledTime();
    long long frames = 0;
    while (!loop.quit) {
        if (limits.frames > 0 && frames >= limits.frames) break;
        // The tolerance absorbs rounding: ten steps of 0.1 add up to 0.9999999999999999, which
        // should still count as 1 second.
        if (limits.seconds > 0.0 && Time::UnscaledTime() - startTime >= limits.seconds - 1e-9)
            break;
        if (platform.PollEvents()) break;
        if (!AppSettings::ShouldStepFrames()) {
            platform.WaitWhilePaused();
            if (loop.paused) loop.paused();
            loop.lastFrameStart = -1.0;  // the paused time is not game time
            // Paused rounds do not count towards the frame limit.
            continue;
        }
        RunFrame(platform);
        ++frames;
        if (loop.frameEnd) loop.frameEnd(frames);
    }
    return frames;
}

void FrameLoop::Quit() { TheLoop().quit = true; }

bool FrameLoop::QuitRequested() { return TheLoop().quit; }

// Replaces the previous callback; an empty function turns it off.
void FrameLoop::OnFrameEnd(std::function<void(long long)> callback) {
    TheLoop().frameEnd = std::move(callback);
}

void FrameLoop::OnPaused(std::function<void()> callback) { TheLoop().paused = std::move(callback); }

}  // namespace engine
