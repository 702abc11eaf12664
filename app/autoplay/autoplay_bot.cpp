/*
 * Runs the bot's frame loop: observe, decide, act. Update feeds the report each frame, asks the
 * goals for an action only when m_DecideAt is due, and passes the standing m_Action to the hands
 * on every frame in between. A tap takes over this rhythm: it is pressed in one frame, released at
 * the start of the next, and followed by a pause before the next decision. Times inside the bot
 * are unscaled seconds, and negative values mark moments that have not happened yet.
 */
#include "app/autoplay/autoplay_bot.h"

#include <cstdio>

#include "app/autoplay/ad_pickup_goal.h"
#include "app/autoplay/guide_goal.h"
#include "app/autoplay/hire_goal.h"
#include "app/autoplay/keep_paying_goal.h"
#include "app/autoplay/keep_working_goal.h"
#include "app/autoplay/new_world_goal.h"
#include "app/autoplay/panel_goal.h"
#include "app/autoplay/pile_goal.h"
#include "app/autoplay/purchase_goal.h"
#include "app/autoplay/quarrel_goal.h"
#include "app/autoplay/ring_goal.h"
#include "app/autoplay/robot_goal.h"
#include "app/autoplay/rubbish_goal.h"
#include "app/autoplay/serve_goal.h"
#include "app/autoplay/shampoo_goal.h"
#include "engine/app/application.h"
#include "engine/app/command_line.h"
#include "engine/app/screen.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/input/script_input_backend.h"
#include "engine/time/time.h"
#include "framework/core/base/loomkit_log.h"
#include "framework/runtime/components/log.h"

bool AutoplayBot::Attach() {
    // Checked before the object is created, so without script input no Autoplay object is left in
    // the scene.
    if (dynamic_cast<engine::ScriptInputBackend*>(engine::Input::Backend()) == nullptr) {
        LoomkitRuntime::Log::Error("Autoplay needs the script input; the bot does not play");
        return false;
    }
    engine::GameObject::Create("Autoplay")->AddComponent<AutoplayBot>();
    return true;
}

AutoplayBot::AutoplayBot() { MakeGoals(); }

// Defined here rather than in the header because BotGoal is only forward declared there, and
// unique_ptr needs the complete type to delete the goals.
AutoplayBot::~AutoplayBot() = default;

// A copy starts with its own goals and no memory of the original's run.
AutoplayBot::AutoplayBot(const AutoplayBot& other) : engine::Behaviour(other) { MakeGoals(); }

// In priority order.
void AutoplayBot::MakeGoals() {
    m_Goals.clear();
    m_Goals.push_back(std::make_unique<PanelGoal>());
    m_Goals.push_back(std::make_unique<NewWorldGoal>());
    m_Goals.push_back(std::make_unique<KeepWorkingGoal>());
    m_Goals.push_back(std::make_unique<KeepPayingGoal>());
    // PileGoal and GuideGoal each appear twice with different arguments, giving them one turn high
    // in the list and another near its end. Moving an entry changes what the bot prefers, since
    // Decide stops at the first goal that accepts.
    m_Goals.push_back(std::make_unique<PileGoal>(true));
    m_Goals.push_back(std::make_unique<ShampooGoal>());
    m_Goals.push_back(std::make_unique<QuarrelGoal>());
    m_Goals.push_back(std::make_unique<GuideGoal>());
    m_Goals.push_back(std::make_unique<HireGoal>());
    m_Goals.push_back(std::make_unique<PurchaseGoal>());
    // A fuelled robot takes the sweeping off the player's hands.
    m_Goals.push_back(std::make_unique<RobotGoal>());
    m_Goals.push_back(std::make_unique<RubbishGoal>());
    m_Goals.push_back(std::make_unique<ServeGoal>());
    m_Goals.push_back(std::make_unique<GuideGoal>(false));
    m_Goals.push_back(std::make_unique<AdPickupGoal>());
    m_Goals.push_back(std::make_unique<RingGoal>());
    m_Goals.push_back(std::make_unique<PileGoal>());
}

void AutoplayBot::Update() {
    auto* backend = dynamic_cast<engine::ScriptInputBackend*>(engine::Input::Backend());
    if (backend == nullptr) return;
    // The hands need a backend reference, so they are built on the first frame that has one and
    // kept from then on.
    if (!m_Hands) m_Hands = std::make_unique<BotHands>(*backend);
    const double now = engine::Time::UnscaledTime();
    // The first frame sets the zero point of both clocks; the report receives only times relative
    // to it.
    if (m_Began < 0.0) {
        m_Began = now;
        m_WallBegan = engine::Time::RealtimeSinceStartup();
    }
    m_Report.Observe(m_Sight, now - m_Began, engine::Time::RealtimeSinceStartup() - m_WallBegan);
    EndWhenWorldReached(now);
    // Has to come before Decide and Act, so that the press lasts until this frame and nothing else
    // moves the finger meanwhile. A tap released at 10.0 puts the next decision at 10.6.
    if (m_Hands->FinishTap()) {
        m_DecideAt = now + AfterTapSeconds;
        return;
    }
    if (now >= m_DecideAt) Decide(now, now - m_Began);
    Act(now);
}

namespace {

// Gives the log text, for example "ad pickup (walk to 3.0, -1.5)", where the numbers are the
// floor's x and z. An action without a description reads "waits".
std::string Describe(const BotAction& action) {
    char where[64];
    switch (action.kind) {
        case BotAction::Kind::Tap:
            std::snprintf(where, sizeof where, " (tap %.0f, %.0f)", action.screen.x,
                          action.screen.y);
            return action.what + where;
        case BotAction::Kind::Walk:
            std::snprintf(where, sizeof where, " (walk to %.1f, %.1f)", action.ground.x,
                          action.ground.z);
            return action.what + where;
        case BotAction::Kind::None:
            break;
    }
    return action.what.empty() ? "waits" : action.what;
}

}  // namespace

void AutoplayBot::Decide(double now, double gameSeconds) {
    m_DecideAt = now + DecideEverySeconds;
    const std::string before = m_Action.what;
    // Cleared first, so when no goal accepts, the bot stops instead of going on with its old walk.
    m_Action = {};
    bool chosen = false;
    for (const auto& goal : m_Goals)
        if (goal->Choose(m_Sight, m_Action)) {
            chosen = true;
            break;
        }
    m_Report.ObserveIdle(m_Sight, Idle(chosen), gameSeconds);
    // Only the description is compared, so a walk whose target shifts under the same description
    // is not logged again.
    if (m_Action.what != before) Loomkit::LoomkitLog::Debug("Autoplay: " + Describe(m_Action));
}

// Idle as a player would call it: no goal has anything to do, or the bot stands where its walk
// ended and nothing happens there (no work, the purse neither filling nor paying out).
bool AutoplayBot::Idle(bool chosen) {
    const double gold = m_Sight.Gold();
    const bool purseMoved = gold != m_GoldAtDecision;
    // Stored before any return, so the next call compares with this decision's purse even when
    // this one ends early. A purse going from 120 to 125 between two decisions counts as activity.
    m_GoldAtDecision = gold;
    if (!chosen) return true;
    if (m_Action.kind != BotAction::Kind::Walk || m_Sight.PlayerWorking() || purseMoved)
        return false;
    const engine::Transform* player = m_Sight.Player();
    if (player == nullptr) return false;
    const engine::Vector3 at = player->Position();
    const float dx = at.x - m_Action.ground.x, dz = at.z - m_Action.ground.z;
    // Compares squares to spare the root: the bot counts as arrived within twice ArriveDistance, a
    // little looser than the walker's own measure.
    return dx * dx + dz * dz <= 4.f * BotWalker::ArriveDistance * BotWalker::ArriveDistance;
}

void AutoplayBot::Act(double now) {
    // Repeated every frame so the stick follows a change of screen size.
    m_Hands->PlaceStick(engine::Screen::Width(), engine::Screen::Height());
    switch (m_Action.kind) {
        case BotAction::Kind::Tap:
            // One finger: the stick is let go a frame before the tap lands.
            if (m_Hands->Steering()) {
                // The action is kept, so a later frame finds the stick released and can press the
                // tap.
                m_Hands->LetGo();
                return;
            }
            m_Hands->Tap(m_Action.screen);
            // Cleared so the same tap is not pressed again before the next decision.
            m_Action = {};
            return;
        case BotAction::Kind::Walk: {
            const engine::Transform* player = m_Sight.Player();
            // Without a player there is no position to steer from; the walk stays chosen and
            // resumes if the player appears before the next decision.
            if (player == nullptr) {
                m_Hands->LetGo();
                return;
            }
            m_Hands->Steer(m_Walker.Stick(player->Position(), m_Action.ground, now));
            return;
        }
        case BotAction::Kind::None:
            m_Hands->LetGo();
            return;
    }
}

void AutoplayBot::EndWhenWorldReached(double now) {
    const int until = engine::CommandLine::Current().untilWorld;
    // A limit of 0 or less turns this off. The world's entity has to exist as well as its id being
    // high enough, so the wait does not start while nothing is shown.
    if (until <= 0 || m_Sight.World() == nullptr || m_Sight.WorldID() < until) return;
    if (m_WorldShownAt < 0.0) m_WorldShownAt = now;
    if (now - m_WorldShownAt < UntilWorldSettleSeconds || m_Quitting) return;
    // Update may run again before the application ends; the flag keeps the pool line and the quit
    // request to one each. With the world first seen at 500.0, that happens from 503.0 on.
    m_Quitting = true;
    BotReport::PrintPools(false);
    engine::Application::Quit();
}

void AutoplayBot::OnDestroy() {
    // Keeps the summary to one printing even if OnDestroy is called more than once.
    if (m_Reported) return;
    m_Reported = true;
    m_Report.PrintSummary();
}
