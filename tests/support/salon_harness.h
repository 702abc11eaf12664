#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/app/null_platform.h"
#include "engine/core/game_object.h"
#include "engine/core/object_ref.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "support/global_state.h"
#include "support/scripted_pointer.h"

namespace engine {
class GameObject;
class Scene;
class ScriptInputBackend;
class Transform;
}  // namespace engine

class GameEventInfo;

namespace testsupport {

// The game in process: the start scene built from the repository's assets on a temporary save,
// the silent audio, the script input and a fixed 1/60 s frame; frames stepped on demand. The
// destructor tears down everything a run leaves behind (see GlobalState). One at a time.
class SalonHarness {
public:
    struct Options {
        int seed = 1;
        float frameSeconds = 1.f / 60.f;
        // A fixed UTC now in ticks for the framework clock, moved only by AdvanceUtc; 0 runs the
        // clock on game time from the real time at the start, as a headless game does.
        std::int64_t utcNow = 0;
        // Runs on the open save before the start scene is built (prepared keys).
        std::function<void()> prepareSave;
        // A real save file in a temporary folder (opening one costs ~30 ms); otherwise the
        // save lives in memory. Either way Restart keeps it.
        bool saveFile = false;
        // Screen size in pixels.
        int screenWidth = 540;
        int screenHeight = 960;
        // The consent question's answer, as --consent gives it; "" leaves the dialog open.
        std::string consent = "accept";
    };
    using Condition = std::function<bool()>;
    using PlayerLocator = std::function<engine::Transform*()>;

    SalonHarness();
    explicit SalonHarness(Options options);
    ~SalonHarness();
    SalonHarness(const SalonHarness&) = delete;
    SalonHarness& operator=(const SalonHarness&) = delete;

    // Ends this run and starts the game again on the same save file ("come back later").
    void Restart();

    void Step(int frames = 1);
    // Steps until `condition` holds (checked before every frame) or `maxSeconds` of game time
    // pass; true when it held.
    bool RunUntil(const Condition& condition, double maxSeconds);
    // Runs the start-up until the battle procedure plays.
    bool RunToBattle(double maxSeconds = 5.0);
    bool InBattle() const;
    // Runs until the guide event of that name has finished (false when unknown or too slow).
    bool WaitGuideFinish(const std::string& gameEventName, double maxSeconds = 60.0);
    static GameEventInfo* FindGuideEvent(const std::string& gameEventName);

    // Input, each through the script backend.
    ScriptedPointer& Pointer() { return *m_Pointer; }
    // Down this frame, up the next.
    void Tap(engine::Vector2 screen);
    // Presses at `from`, moves to `to` over `frames` frames, releases.
    void Drag(engine::Vector2 from, engine::Vector2 to, int frames = 10);
    // Holds the stick for `frames` frames, then lets go.
    void HoldStick(engine::Vector2 stick, int frames);
    // Steers the player towards `world` every frame until it stands within `tolerance` (ground
    // distance) or `maxSeconds` pass; lets go of the stick either way.
    bool DrivePlayerTo(engine::Vector3 world, double maxSeconds = 20.0, float tolerance = 0.3f);

    // How the harness finds the player; by default the object named "Player" or "Player(Clone)".
    void SetPlayerLocator(PlayerLocator locator) { m_PlayerLocator = std::move(locator); }
    engine::Transform* Player() const;

    // Moves the framework clock on (the fixed one of Options::utcNow, or the game-time one).
    void AdvanceUtc(double seconds);

    // The save file, "" when the save lives in memory.
    const std::string& SavePath() const { return m_SavePath; }
    engine::GameObject* StartScene() const { return m_StartScene.Get(); }
    engine::NullPlatform& Platform() { return m_Platform; }

private:
    void Start(GlobalState::Save save = GlobalState::Save::Wipe);
    void Stop(GlobalState::Save save);

    Options m_Options;
    std::string m_SaveFolder;
    std::string m_SavePath;
    std::int64_t m_UtcNow = 0;
    engine::NullPlatform m_Platform;
    std::unique_ptr<engine::Scene> m_Scene;
    engine::ObjectRef<engine::GameObject> m_StartScene;
    std::unique_ptr<ScriptedPointer> m_Pointer;
    PlayerLocator m_PlayerLocator;
};

}  // namespace testsupport
