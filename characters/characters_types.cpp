/*
 * Makes the character classes known to the engine and plugs character lookups into the scene
 * layer. Behaviours are registered under the string names by which templates and the start scene
 * ask for them, so each string has to match those assets exactly. The scene reaches customers,
 * staff and the robot through pointers in WorldSceneHooks instead of including character headers.
 * Register fills both, so it has to run before anything resolves these names or uses the hooks.
 */
#include "characters/characters_types.h"

#include "characters/custom/custom_bind.h"
#include "characters/custom/custom_entity.h"
#include "characters/custom/custom_tip_uibind.h"
#include "characters/custom/customer_registry.h"
#include "characters/player/character_bind.h"
#include "characters/player/client_character_entity.h"
#include "characters/player/money_entity.h"
#include "characters/player/sharmpoo_entity.h"
#include "characters/robot/robot_move_entity_child.h"
#include "characters/staff/hire_character_entity.h"
#include "characters/staff/staff_registry.h"
#include "characters/touch/touch_screen_component.h"
#include "engine/assets/template_fields.h"
#include "engine/core/type_registry.h"
#include "framework/runtime/components/loomkit_component.h"
#include "scene/world_scene_hooks.h"

void CharactersTypes::Register() {
    using engine::Behaviour;
    using engine::TypeRegistry;
    TypeRegistry::Register<TouchScreenComponent, Behaviour, LoomkitRuntime::LoomkitComponent>(
        "TouchScreenComponent");
    TypeRegistry::Register<CharacterBind, Behaviour>("CharacterBind");
    TypeRegistry::Register<ClientCharacterEntity, Behaviour>("ClientCharacterEntity");
    TypeRegistry::Register<MoneyEntity, Behaviour>("MoneyEntity");
    TypeRegistry::Register<SharmpooEntity, Behaviour>("SharmpooEntity");
    TypeRegistry::Register<CustomEntity, Behaviour>("CustomEntity");
    TypeRegistry::Register<CustomBind, Behaviour>("CustomBind");
    TypeRegistry::Register<CustomTipUibind, Behaviour>("CustomTipUibind");
    // Instance() returns a function-local static, so the stored address stays valid until static
    // destruction at process exit.
    WorldSceneHooks::Customers = &CustomerRegistry::Instance();
    TypeRegistry::Register<HireCharacterEntity, Behaviour>("HireCharacterEntity");
    WorldSceneHooks::Staff = &StaffRegistry::Instance();
    // The lambda captures nothing, so it holds no state; the world payload is handed on unchanged
    // to the created view.
    WorldSceneHooks::ShowRobot = [](engine::Transform* robot, const std::any& world) {
        return static_cast<LoomkitRuntime::EntityChildView*>(
            LoomkitRuntime::EntityChildView::Create<RobotMoveEntityChild>(robot, world));
    };
}
