/*
 * Taps the main form's button for a new salon once level, guide and world ID all allow it.
 */
#include "app/autoplay/new_world_goal.h"

#include "app/autoplay/bot_action.h"
#include "app/autoplay/bot_sight.h"
#include "framework/runtime/ui/ui_form.h"

bool NewWorldGoal::Choose(const BotSight& sight, BotAction& action) {
    if (sight.Level() < OpenLevel || !sight.GuideComplete() ||
        sight.WorldID() != sight.MaxWorldID())
        return false;
    const LoomkitRuntime::UIForm* main = sight.OpenForm("UIMain");
    engine::Vector2 screen;
    // The button must be reachable, so nothing is tapped while a panel covers it.
    if (main == nullptr || !sight.ButtonPoint(*main, "btnOpenNewWorld", screen)) return false;
    action = BotAction::Tap(screen, "new salon");
    return true;
}
