/*
 * Installs and removes the routine scheduler's error handler, with g_Watching as the one shared
 * flag.
 */
#include "app/startup_watch.h"

#include <string>

#include "engine/app/application.h"
#include "engine/routine/routine_scheduler.h"

namespace {
bool g_Watching = false;
}

void StartupWatch::Begin() {
    g_Watching = true;
    engine::RoutineScheduler::OnError(
        [](const std::string& message) { engine::Application::Fail(message); });
}

void StartupWatch::End() {
    // A repeated End is ignored, so it cannot remove a handler that other code has set since.
    if (!g_Watching) return;
    g_Watching = false;
    engine::RoutineScheduler::OnError(nullptr);
}

bool StartupWatch::Watching() { return g_Watching; }
