/*
 * Runs the whole game inside a test, frame by frame, with scripted input and a clock the test
 * controls. Start resets the process-wide state, applies the options, opens the save and builds
 * the start scene; Stop takes this down in the opposite direction, and Restart does both on the
 * same save. The driving methods all come down to Step: they set the pointer, run frames and check
 * a condition. Time limits count game time, so a slow machine does not change the result.
 */
#include "support/salon_harness.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <utility>

#include "app/app_types.h"
#include "app/game_start.h"
#include "app/lauch.h"
#include "app/procedure_battle.h"
#include "engine/app/command_line.h"
#include "engine/app/frame_loop.h"
#include "engine/app/presentation_systems.h"
#include "engine/app/screen.h"
#include "engine/assets/resources.h"
#include "engine/audio/audio_system.h"
#include "engine/core/destroy_queue.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/input/script_input_backend.h"
#include "engine/prefs/player_prefs.h"
#include "engine/render/camera.h"
#include "engine/time/time.h"
#include "framework/core/utility/utc_ticks.h"
#include "framework/runtime/components/procedure_component.h"
#include "framework/runtime/utility/game_utc_clock.h"
#include "support/global_state.h"
#include "world/data_world.h"
#include "world/game_event_info.h"
#include "world/world_info.h"

namespace testsupport {

namespace {

constexpr const char* kPrefsHook = "prefs";

// The process id separates test programs running side by side, and the counter separates harnesses
// within one program.
std::string NewSaveFolder() {
    static std::atomic<int> counter{0};
    const auto folder =
        std::filesystem::temp_directory_path() /
        ("salon-harness-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::create_directories(folder);
    return folder.string();
}

// An object made from a prefab carries "(Clone)" in its name, so both spellings are tried, the
// plain one first.
engine::Transform* PlayerByName() {
    for (const char* name : {"Player", "Player(Clone)"})
        if (engine::GameObject* player = engine::GameObject::Find(name))
            return player->GetTransform();
    return nullptr;
}

engine::Vector3 Flat(engine::Vector3 v) { return {v.x, 0.f, v.z}; }

}  // namespace

SalonHarness::SalonHarness() : SalonHarness(Options{}) {}

// Without a save file both paths stay empty and nothing is created on disk. The path is built from
// the folder, so the folder member has to be initialized first.
SalonHarness::SalonHarness(Options options)
    : m_Options(std::move(options)),
      m_SaveFolder(m_Options.saveFile ? NewSaveFolder() : ""),
      m_SavePath(m_Options.saveFile ? m_SaveFolder + "/save.db" : ""),
      m_UtcNow(m_Options.utcNow),
      m_PlayerLocator(PlayerByName) {
    Start();
}

// The folder goes after Stop has closed the save in it. The error_code form is used because a
// failed removal must not throw out of a destructor.
SalonHarness::~SalonHarness() {
    Stop(GlobalState::Save::Wipe);
    std::error_code ignored;
    if (!m_SaveFolder.empty()) std::filesystem::remove_all(m_SaveFolder, ignored);
}

// Keeps the preferences through both halves, so the game starts again as on the same save.
void SalonHarness::Restart() {
    Stop(GlobalState::Save::Keep);
    Start(GlobalState::Save::Keep);
}

void SalonHarness::Start(GlobalState::Save save) {
    // Comes first, since it would undo the settings made below.
    GlobalState::Reset(save);
    engine::Time::FixedFrameDelta(m_Options.frameSeconds);
    engine::Random::InitState(m_Options.seed);
    engine::Screen::SetSize(m_Options.screenWidth, m_Options.screenHeight);
    engine::Resources::SetRoot(SALON_ASSETS_DIR);
    // The save is opened before prepareSave writes keys to it, and both come before the start
    // scene, which may read them.
    if (m_Options.saveFile) engine::PlayerPrefs::Open(m_SavePath);
    if (m_Options.prepareSave) m_Options.prepareSave();
    // With utcNow set, the clock stands still until AdvanceUtc moves it. Otherwise it follows game
    // time, beginning at the time Stop noted on a restart, or at the current time on the first
    // start.
    if (m_Options.utcNow != 0)
        Loomkit::UtcTicks::SetClock([this] { return m_UtcNow; });
    else
        LoomkitRuntime::GameUtcClock::UseGameTime(m_UtcNow != 0 ? m_UtcNow
                                                                : Loomkit::UtcTicks::Now());

    auto backend = std::make_unique<engine::ScriptInputBackend>();
    // The pointer is given the backend before Input takes ownership. Moving the unique_ptr leaves
    // the backend object where it is, so the pointer keeps working on it.
    m_Pointer = std::make_unique<ScriptedPointer>(*backend);
    // Scales the stick to the screen: at 1000 by 2000 it sits at (500, 400) with a radius of 150.
    m_Pointer->StickAnchor({m_Options.screenWidth * 0.5f, m_Options.screenHeight * 0.2f},
                           m_Options.screenWidth * 0.15f);
    engine::Input::SetBackend(std::move(backend));
    engine::PresentationSystems::InstallInputHook();
    // Commits the preferences in each frame's commit phase; GlobalState::Reset clears the hook
    // again.
    engine::FrameLoop::Register(engine::FramePhase::Commit, kPrefsHook,
                                [] { engine::PlayerPrefs::CommitFrame(); });

    m_Scene = std::make_unique<engine::Scene>("Main");
    engine::Scene::SetActive(m_Scene.get());
    // Set before the start scene is built, so the game's start finds the answer.
    engine::CommandLine::Current().consent = m_Options.consent;
    m_StartScene = GameStart::BuildStartScene();
}

void SalonHarness::Stop(GlobalState::Save save) {
    // A restart carries on from the clock's time (the game-time clock starts over otherwise).
    if (m_Options.utcNow == 0) m_UtcNow = Loomkit::UtcTicks::Now();
    // A finger still down would otherwise be left pressed when the pointer is dropped.
    if (m_Pointer && m_Pointer->Held()) m_Pointer->Release();
    // Queued objects and the scene go while the framework modules still run; the Reset at the end
    // shuts those down.
    engine::DestroyQueue::Flush();
    m_Scene.reset();
    m_StartScene.Reset();
    m_Pointer.reset();
    if (m_Options.saveFile) engine::PlayerPrefs::Close();
    GlobalState::Reset(save);
}

void SalonHarness::Step(int frames) {
    for (int i = 0; i < frames; ++i) engine::FrameLoop::RunFrame(m_Platform);
}

// The condition is tested before the first frame, so one that already holds costs no frames. The
// small margin absorbs rounding in the summed frame times, which could otherwise add one frame at
// the deadline.
bool SalonHarness::RunUntil(const Condition& condition, double maxSeconds) {
    const double deadline = engine::Time::UnscaledTime() + maxSeconds;
    while (!condition()) {
        if (engine::Time::UnscaledTime() >= deadline - 1e-9) return false;
        Step();
    }
    return true;
}

// The null check covers the time before the game has set up its procedures, the catch the time
// before one of them runs. Both count as not in battle, so RunUntil can poll this from the first
// frame.
bool SalonHarness::InBattle() const {
    if (Lauch::Procedure == nullptr) return false;
    try {
        return dynamic_cast<ProcedureBattle*>(Lauch::Procedure->CurrentProcedure()) != nullptr;
    } catch (const std::exception&) {
        return false;  // no procedure runs yet
    }
}

bool SalonHarness::RunToBattle(double maxSeconds) {
    return RunUntil([this] { return InBattle(); }, maxSeconds);
}

// Null means either that no world is loaded yet or that it has no event of that name.
GameEventInfo* SalonHarness::FindGuideEvent(const std::string& gameEventName) {
    if (Lauch::World == nullptr || Lauch::World->WorldInfo() == nullptr) return nullptr;
    const auto& events = Lauch::World->WorldInfo()->AllGameEventList();
    const auto found = std::find_if(events.begin(), events.end(), [&](GameEventInfo* e) {
        return e->GameEventName() == gameEventName;
    });
    return found == events.end() ? nullptr : *found;
}

bool SalonHarness::WaitGuideFinish(const std::string& gameEventName, double maxSeconds) {
    return RunUntil(
        [&] {
            // Looked up anew on each poll, because the world may still be loading when the wait
            // begins.
            GameEventInfo* e = FindGuideEvent(gameEventName);
            return e != nullptr && e->Progress() == GameEventProgress::Finish;
        },
        maxSeconds);
}

// The press and the release each get a frame of their own, so the game sees them as two separate
// changes.
void SalonHarness::Tap(engine::Vector2 screen) {
    m_Pointer->Press(screen);
    Step();
    m_Pointer->Release();
    Step();
}

void SalonHarness::Drag(engine::Vector2 from, engine::Vector2 to, int frames) {
    m_Pointer->Press(from);
    Step();
    // At least one move is made, even for zero or negative frames, so the drag still reaches its
    // end.
    const int steps = std::max(frames, 1);
    // Starts at 1 because the press already covers the first point. With 4 steps the pointer is at
    // 25, 50, 75 and 100 percent of the way, and the last one lands on the target.
    for (int i = 1; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        m_Pointer->MoveTo({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
        Step();
    }
    m_Pointer->Release();
    Step();
}

// Steers again in every frame, then releases and runs one more, so the call takes frames + 1 in
// total.
void SalonHarness::HoldStick(engine::Vector2 stick, int frames) {
    for (int i = 0; i < frames; ++i) {
        m_Pointer->Steer(stick);
        Step();
    }
    m_Pointer->Release();
    Step();
}

// The locator is a member so that it can be exchanged; by default it searches by name.
engine::Transform* SalonHarness::Player() const {
    return m_PlayerLocator ? m_PlayerLocator() : nullptr;
}

// Distance is measured on the ground, ignoring height, so a target above or below the player can
// be reached. The direction is worked out again each frame from the current position. Obstacles
// are not planned around: the time limit ends a blocked walk. If the player is missing or
// disappears, the result is false.
bool SalonHarness::DrivePlayerTo(engine::Vector3 world, double maxSeconds, float tolerance) {
    const auto arrived = [&] {
        const engine::Transform* player = Player();
        return player != nullptr && Flat(world - player->Position()).Magnitude() <= tolerance;
    };
    const double deadline = engine::Time::UnscaledTime() + maxSeconds;
    bool reached = arrived();
    while (!reached && engine::Time::UnscaledTime() < deadline - 1e-9) {
        const engine::Transform* player = Player();
        if (player == nullptr) break;
        m_Pointer->Steer(engine::ScriptedPointer::StickTowards(player->Position(), world));
        Step();
        reached = arrived();
    }
    // Runs on every outcome, so the stick is not left held. The result was taken before this last
    // frame.
    m_Pointer->Release();
    Step();
    return reached;
}

// Moves whichever clock Start chose. The fixed clock reads m_UtcNow on each call, so changing the
// member is enough.
void SalonHarness::AdvanceUtc(double seconds) {
    if (m_Options.utcNow == 0)
        LoomkitRuntime::GameUtcClock::Skip(seconds);
    else
        m_UtcNow += Loomkit::UtcTicks::FromSeconds(seconds);
}

}  // namespace testsupport
