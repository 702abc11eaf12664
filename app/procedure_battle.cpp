#include "app/procedure_battle.h"

#include <any>

#include "app/lauch.h"
#include "app/startup_watch.h"
#include "characters/player/client_character_entity.h"
#include "framework/core/pool/reference_pool.h"
#include "framework/runtime/entity/entity_component.h"
#include "framework/runtime/ui/ui_component.h"
#include "scene/spawn_data.h"
#include "ui/ui_guide_tip.h"
#include "ui/ui_main.h"
#include "ui/ui_move.h"
#include "ui/ui_player.h"

namespace {

// Where the player appears while the world templates carry no start point of their own.
constexpr engine::Vector3 kPlayerStart{0.f, 0.f, -20.f};
constexpr const char* kPlayerConfigName = "ClientCharacter";

void EnsurePlayer() {
    if (Lauch::Entity == nullptr || Lauch::Entity->GetEntity<ClientCharacterEntity>() != nullptr)
        return;
    auto* spawn = SpawnData::Create<CharacterData>(TransformStruct(kPlayerStart));
    if (Lauch::Entity->ShowEntityFormConfig<ClientCharacterEntity>(kPlayerConfigName,
                                                                   std::any(spawn)) == nullptr)
        Loomkit::ReferencePool::Release(spawn);
}

}  // namespace

void ProcedureBattle::OnEnter(Loomkit::IFsm<Loomkit::IProcedureManager>* procedureOwner) {
    ProcedureSubscriberBase::OnEnter(procedureOwner);
    StartupWatch::End();
    EnsurePlayer();
    if (Lauch::UI == nullptr) return;
    Lauch::UI->OpenUIForm<UIPlayer>({}, true);
    Lauch::UI->OpenUIForm<UIMain>({}, true);
    Lauch::UI->OpenUIForm<UIMove>({}, true);
    Lauch::UI->OpenUIForm<UIGuideTip>({}, true);
}

void ProcedureBattle::OnLeave(Loomkit::IFsm<Loomkit::IProcedureManager>* procedureOwner,
                              bool isShutdown) {
    if (Lauch::UI != nullptr && !isShutdown) {
        Lauch::UI->CloseUIForm<UIPlayer>();
        Lauch::UI->CloseUIForm<UIMain>();
        Lauch::UI->CloseUIForm<UIMove>();
        Lauch::UI->CloseUIForm<UIGuideTip>();
    }
    ProcedureSubscriberBase::OnLeave(procedureOwner, isShutdown);
}
