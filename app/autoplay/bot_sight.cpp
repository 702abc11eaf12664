/*
 * Answers the goals' and the report's questions about the game by reading live state on each call.
 * Player, world, records and open forms are looked up afresh rather than stored here, so an answer
 * follows the game through world changes. When something does not exist yet, the getters return
 * null, zero, false or an empty list, and callers can ask at any moment. The later methods turn
 * what was found into something to act on: a screen point to tap or a floor point to walk to.
 */
#include "app/autoplay/bot_sight.h"

#include <algorithm>

#include "app/lauch.h"
#include "characters/player/client_character_entity.h"
#include "economy/good_info.h"
#include "engine/nav/pathfinder.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"
#include "framework/runtime/entity/entity_component.h"
#include "framework/runtime/ui/ui_component.h"
#include "framework/runtime/ui/ui_form.h"
#include "framework/runtime/ui/ui_form_logic.h"
#include "scene/hr_room_entity_child.h"
#include "scene/robot_entity_child.h"
#include "scene/world_entity.h"
#include "sdk/advertising/data_advertising.h"
#include "world/data_world.h"
#include "world/game_event_info.h"
#include "world/level_info.h"
#include "world/world_info.h"

engine::Transform* BotSight::Player() const {
    ClientCharacterEntity* player = ClientCharacterEntity::Current();
    return player != nullptr ? player->GetTransform() : nullptr;
}

bool BotSight::PlayerWorking() const {
    const ClientCharacterEntity* player = ClientCharacterEntity::Current();
    // The HR room's spot and the robot dock only open a panel: their work never ends by itself.
    return player != nullptr && player->workModule != nullptr &&
           dynamic_cast<const HRRoomEntityChild*>(player->workModule) == nullptr &&
           dynamic_cast<const RobotEntityChild*>(player->workModule) == nullptr;
}

// A null player converts to a null interface pointer, so callers have to check the result.
const IPickUpInterface* BotSight::PlayerPicker() const { return ClientCharacterEntity::Current(); }

int BotSight::PlayerCarried() const {
    const ClientCharacterEntity* player = ClientCharacterEntity::Current();
    return player != nullptr ? static_cast<int>(player->takeItemList.size()) : 0;
}

engine::Transform* BotSight::WorldRoot() const {
    if (Lauch::Entity == nullptr) return nullptr;
    // Searched below the entity component's object on each call, since the world entity is there
    // only while a world is loaded.
    WorldEntity* world = Lauch::Entity->GetGameObject()->GetComponentInChildren<WorldEntity>();
    return world != nullptr ? world->GetTransform() : nullptr;
}

WorldEntity* BotSight::World() const {
    engine::Transform* root = WorldRoot();
    return root != nullptr ? root->GetGameObject()->GetComponent<WorldEntity>() : nullptr;
}

// The same entity as World(), seen as its base ChildViewOwner; null without a world.
const LoomkitRuntime::ChildViewOwner* BotSight::WorldOwner() const { return World(); }

WorldInfo* BotSight::WorldRecord() const {
    return Lauch::World != nullptr ? Lauch::World->WorldInfo() : nullptr;
}

int BotSight::WorldID() const {
    const WorldInfo* world = WorldRecord();
    return world != nullptr ? world->WorldID() : 0;
}

int BotSight::MaxWorldID() const {
    // Comes from the world data itself, not from the current record, so it can be higher than
    // WorldID() while an older salon is shown.
    return Lauch::World != nullptr ? Lauch::World->MaxWorldID().Value() : 0;
}

int BotSight::Level() const {
    // Both the record and its level info may be absent; 0 then means "not known", and BotReport
    // does not treat it as a level reached.
    const WorldInfo* world = WorldRecord();
    return world != nullptr && world->LevelInfo() != nullptr ? world->LevelInfo()->Level().Value()
                                                             : 0;
}

double BotSight::Gold() const {
    const WorldInfo* world = WorldRecord();
    // The purse of the current world's record. A missing purse reads as 0, so nothing looks
    // affordable by mistake.
    return world != nullptr && world->GoldData() != nullptr ? world->GoldData()->Count() : 0.0;
}

int BotSight::GuideFinished() const {
    const WorldInfo* world = WorldRecord();
    if (world == nullptr) return 0;
    const auto& events = world->AllGameEventList();
    // Counts finished events wherever they stand in the list; it does not assume they come first.
    return static_cast<int>(std::count_if(events.begin(), events.end(), [](GameEventInfo* e) {
        return e->Progress() == GameEventProgress::Finish;
    }));
}

int BotSight::GuideCount() const {
    const WorldInfo* world = WorldRecord();
    return world != nullptr ? static_cast<int>(world->AllGameEventList().size()) : 0;
}

GameEventInfo* BotSight::GuideCurrent() const {
    const WorldInfo* world = WorldRecord();
    if (world == nullptr) return nullptr;
    // The first event in list order that has started wins. Null means none is in progress, which
    // holds both before the guide begins and after it ends.
    for (GameEventInfo* e : world->AllGameEventList())
        if (e->Progress() == GameEventProgress::Start) return e;
    return nullptr;
}

std::vector<LoomkitRuntime::UIForm*> BotSight::OpenForms() const {
    std::vector<LoomkitRuntime::UIForm*> open;
    if (Lauch::UI == nullptr) return open;
    for (LoomkitRuntime::UIForm* form :
         Lauch::UI->GetGameObject()->GetComponentsInChildren<LoomkitRuntime::UIForm>()) {
        const LoomkitRuntime::UIFormLogic* logic = form->Logic();
        // Forms that are hidden or already closing are left out, so the bot does not answer a
        // panel on its way out.
        if (logic != nullptr && logic->Visible() && !logic->IsClosing()) open.push_back(form);
    }
    return open;
}

bool BotSight::RewardedAdReady() const {
    return Lauch::Advertising != nullptr && Lauch::Advertising->RewardADReady();
}

LoomkitRuntime::UIForm* BotSight::OpenForm(const std::string& name) const {
    for (LoomkitRuntime::UIForm* form : OpenForms())
        if (form->UIFormAssetName().find(name) != std::string::npos) return form;
    return nullptr;
}

namespace {

// The button itself, or one of its children, is the topmost thing a tap at the point hits.
bool TapReaches(const engine::Button& button, engine::Vector2 screen) {
    const engine::EventSystem* events = engine::EventSystem::Current();
    if (events == nullptr) return false;
    const std::vector<engine::RaycastResult> hits = events->RaycastAll(screen);
    // No hit means that nothing in the UI would receive the tap, not even the button.
    if (hits.empty()) return false;
    // Climbs from the topmost hit towards the root, so a label or icon inside the button counts as
    // the button. A panel lying over it leads up a different branch and gives false.
    for (const engine::Transform* t = hits.front().gameObject->GetTransform(); t != nullptr;
         t = t->Parent())
        if (t == button.GetTransform()) return true;
    return false;
}

}  // namespace

bool BotSight::ButtonPoint(const LoomkitRuntime::UIForm& form, const std::string& name,
                           engine::Vector2& screen) const {
    for (engine::Button* button : form.GetGameObject()->GetComponentsInChildren<engine::Button>()) {
        // The name has to match exactly here. Several buttons may share it, so the search goes on
        // past those that are disabled or covered.
        if (button->GetGameObject()->Name() != name || !button->IsInteractable()) continue;
        const auto* rect = button->GetComponent<engine::RectTransform>();
        const engine::Canvas* canvas =
            button->GetGameObject()->GetComponentInParent<engine::Canvas>();
        if (rect == nullptr || canvas == nullptr) continue;
        const auto corners = rect->GetWorldCorners();
        // The middle of two opposite corners, which does not depend on where the pivot lies:
        // corners at (100, 50) and (300, 150) give (200, 100).
        const engine::Vector3 centre = (corners[0] + corners[2]) * 0.5f;
        screen = engine::RectTransformUtility::WorldToScreenPoint(canvas->EventCamera(), centre);
        // The point is written before this test, so screen is meaningful to the caller only when
        // the method returns true.
        if (TapReaches(*button, screen)) return true;
    }
    return false;
}

engine::Vector3 BotSight::Floor(engine::Vector3 point) const {
    engine::Vector3 nearest;
    // Height is dropped before the search: (3, 1.2, 5) is looked up as (3, 0, 5). If the
    // pathfinder finds no nearby point, that flattened point is returned as it is, so the result
    // may lie off the walkable area.
    if (engine::Pathfinder::GetNearest({point.x, 0.f, point.z}, nearest)) return nearest;
    return {point.x, 0.f, point.z};
}
