/*
 * Fills the engine's type registry with the classes that data refers to by name, and wires hooks
 * between modules. Register first lets each module register its own types, then installs the ad
 * layer, binds the world-change hooks, and finally adds the app's own procedures and the Lauch
 * behaviour.
 */
#include "app/app_types.h"

#include "app/lauch.h"
#include "app/procedure_battle.h"
#include "app/procedure_launch.h"
#include "app/procedure_main.h"
#include "app/procedure_preload.h"
#include "app/procedure_splash.h"
#include "app/procedure_transition.h"
#include "app/world_change_request.h"
#include "characters/characters_types.h"
#include "economy/economy_types.h"
#include "engine/app/presentation_template_types.h"
#include "engine/assets/template_fields.h"
#include "engine/core/type_registry.h"
#include "engine/sim/sim_template_types.h"
#include "framework/core/procedure/procedure_base.h"
#include "framework/runtime/runtime_types.h"
#include "scene/scene_types.h"
#include "sdk/ads/ad_manager_layer.h"
#include "sdk/sdk_types.h"
#include "ui/ui_types.h"
#include "ui/world_change.h"
#include "world/world_types.h"

namespace {

template <class T>
void RegisterProcedure(const char* name) {
    // Stored under the ProcedureBase base, so T has to derive from it; the name is the key it is
    // looked up by.
    engine::TypeRegistry::Register<T, Loomkit::ProcedureBase>(name);
}

}  // namespace

void AppTypes::Register() {
    engine::SimTemplateTypes::Register();
    engine::PresentationTemplateTypes::Register();
    LoomkitRuntime::RuntimeTypes::Register();
    EconomyTypes::Register();
    WorldTypes::Register();
    SdkTypes::Register();
    SceneTypes::Register();
    CharactersTypes::Register();
    UITypes::Register();
    // Before the start scene: its SDK bootstrap starts the ad layer once consent is settled.
    Kivrano::AdManagerLayer::Install();
    // The UI side calls through these two pointers, so code that knows only ui/world_change.h ends
    // up in WorldChangeRequest.
    WorldChange::ToNextWorld = &WorldChangeRequest::ToNextWorld;
    WorldChange::ToLastWorld = &WorldChangeRequest::ToLastWorld;

    RegisterProcedure<ProcedureLaunch>("ProcedureLaunch");
    RegisterProcedure<ProcedureSplash>("ProcedureSplash");
    RegisterProcedure<ProcedurePreload>("ProcedurePreload");
    RegisterProcedure<ProcedureMain>("ProcedureMain");
    RegisterProcedure<ProcedureBattle>("ProcedureBattle");
    RegisterProcedure<ProcedureTransition>("ProcedureTransition");

    using engine::Behaviour;
    // Unlike the procedures, Lauch is registered together with a field reader, ReadFields.
    engine::TemplateFields::Register<Lauch, Behaviour>("Lauch", &Lauch::ReadFields);
}
