/*
 * Brings the process-wide parts of the engine, the framework and the SDK back to their starting
 * state, so that one test or game run does not affect the next. Objects and routines are cleared
 * while the framework still stands, then the framework is shut down, then the remaining engine
 * services are reset one by one.
 */
#include "support/global_state.h"


#include "engine/app/app_settings.h"
#include "engine/app/application.h"
#include "engine/app/frame_loop.h"
#include "engine/assets/resources.h"
#include "engine/audio/audio_system.h"
#include "engine/core/destroy_queue.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/localization/localization_package.h"
#include "engine/nav/pathfinder.h"
#include "engine/prefs/player_prefs.h"
#include "engine/routine/routine_scheduler.h"
#include "engine/time/time.h"
#include "framework/core/base/loomkit_entry.h"
#include "framework/core/pool/reference_pool.h"
#include "framework/core/utility/utc_ticks.h"
#include "framework/runtime/utility/game_utc_clock.h"
#include "sdk/sdk_types.h"

namespace testsupport {

void GlobalState::Reset(Save save) {
    // Destroys what is already queued while the framework modules still exist for the objects to
    // call. The Clear further down empties the queue again after the routines are gone.
    engine::DestroyQueue::Flush();
    engine::Scene::SetActive(nullptr);
    engine::RoutineScheduler::Clear();
    engine::DestroyQueue::Clear();
    Loomkit::LoomkitEntry::Shutdown();
    // Counts start from zero: what the last run released after the game's end cleared the
    // pool went into fresh collections, where it read as minus one in use.
    Loomkit::ReferencePool::ClearAll();
    engine::Pathfinder::Clear();
    engine::Resources::UnloadAll();
    engine::FrameLoop::ClearHooks();
    // Null takes the callback away, so no function from an earlier run is called.
    engine::FrameLoop::OnFrameEnd(nullptr);
    engine::FrameLoop::OnPaused(nullptr);
    engine::Input::Reset();
    engine::AudioSystem::UseSilent();
    engine::AppSettings::Reset();
    engine::Application::ClearFailure();
    engine::LocalizationPackage::Reset();
    LoomkitRuntime::GameUtcClock::UseRealTime();
    SdkTypes::ResetState();
    if (save == Save::Wipe) {
        // The file is closed first, so the deletion runs with no save open.
        engine::PlayerPrefs::Close();
        engine::PlayerPrefs::DeleteAll();
    }
    engine::Time::Reset();
    // A fixed seed gives tests that set none the same random sequence; the harness applies its own
    // seed after this.
    engine::Random::InitState(1);
}

}  // namespace testsupport
