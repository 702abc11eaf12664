#pragma once

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "framework/runtime/entity/child_view_owner.h"
#include "framework/runtime/entity/entity_child_view.h"

namespace LoomkitRuntime {
class UIForm;
}
class GameEventInfo;
class IPickUpInterface;
class WorldEntity;
class WorldInfo;

// What the bot sees of the game: the player, the shown world and its records, the guide and
// the open forms. It only reads; everything the bot does goes through the input.
class BotSight {
public:
    engine::Transform* Player() const;
    // The player stands at a station and works it (a work that ends by itself).
    bool PlayerWorking() const;
    // The player as money pick-ups and floor rings know it.
    const IPickUpInterface* PlayerPicker() const;
    // How many bottles the player carries.
    int PlayerCarried() const;
    // The shown salon, nullptr between worlds.
    WorldEntity* World() const;
    WorldInfo* WorldRecord() const;
    int WorldID() const;
    int MaxWorldID() const;
    int Level() const;
    double Gold() const;

    // The guide of the shown world: finished events, all events, the first started one.
    int GuideFinished() const;
    int GuideCount() const;
    GameEventInfo* GuideCurrent() const;
    bool GuideComplete() const { return GuideCount() > 0 && GuideFinished() == GuideCount(); }

    // Every view of kind T the shown world holds (its child views and theirs).
    template <class T>
    std::vector<T*> InWorld() const;

    // Every active component of kind T on the shown world's objects.
    template <class T>
    std::vector<T*> WorldComponents() const {
        engine::Transform* root = WorldRoot();
        if (root == nullptr) return {};
        return root->GetGameObject()->template GetComponentsInChildren<T>();
    }

    // A rewarded ad is loaded, so an ad button would play one.
    bool RewardedAdReady() const;

    // The open, visible form whose asset carries the name; nullptr when none.
    LoomkitRuntime::UIForm* OpenForm(const std::string& name) const;
    // Every open, visible form, in the order the UI holds them.
    std::vector<LoomkitRuntime::UIForm*> OpenForms() const;
    // The screen point of the form's active, interactable button of that name where a tap
    // reaches it (nothing lies over it); false otherwise.
    bool ButtonPoint(const LoomkitRuntime::UIForm& form, const std::string& name,
                     engine::Vector2& screen) const;

    // The floor point where the player would stand for a world point (on the walkable mesh).
    engine::Vector3 Floor(engine::Vector3 point) const;

private:
    engine::Transform* WorldRoot() const;
    const LoomkitRuntime::ChildViewOwner* WorldOwner() const;
};

template <class T>
std::vector<T*> BotSight::InWorld() const {
    std::vector<T*> found;
    std::vector<const LoomkitRuntime::ChildViewOwner*> owners;
    if (const LoomkitRuntime::ChildViewOwner* world = WorldOwner()) owners.push_back(world);
    while (!owners.empty()) {
        const LoomkitRuntime::ChildViewOwner* owner = owners.back();
        owners.pop_back();
        for (LoomkitRuntime::EntityChildView* child : owner->ChildViews()) {
            if (T* typed = dynamic_cast<T*>(child)) found.push_back(typed);
            owners.push_back(child);
        }
    }
    return found;
}
