/*
 * Runs the loading as a routine while OnUpdate waits for isLoadAll. Preload loads the tables, then
 * the texts, then the data modules through LoadData, and sets the flag as its last act, so an
 * exception on the way leaves the flag false. LoadData fetches the module pointers before it loads
 * the modules, then adds the entity groups, which are thus requested before the main procedure
 * shows a world.
 */
#include "app/procedure_preload.h"

#include "app/entity_group_names.h"
#include "app/lauch.h"
#include "app/procedure_main.h"
#include "engine/core/game_object.h"
#include "framework/runtime/components/log.h"
#include "framework/runtime/components/routine_starter.h"
#include "framework/runtime/data/data_component.h"
#include "framework/runtime/data/data_table_component.h"
#include "framework/runtime/entity/entity_component.h"
#include "framework/runtime/localization/localization_component.h"
#include "framework/runtime/sound/sound_component.h"
#include "framework/runtime/ui/ui_component.h"
#include "ui/loading_background.h"

#include <string>
#include <string_view>

void ProcedurePreload::OnEnter(Loomkit::IFsm<Loomkit::IProcedureManager>* procedureOwner) {
    ProcedureSubscriberBase::OnEnter(procedureOwner);
    LoomkitRuntime::Log::Info("ProcedurePreload loading");
    // Cleared before the routine starts, since the routine is what sets it.
    isLoadAll = false;
    LoomkitRuntime::RoutineStarter::Start(Preload());
    AddSoundGroups();
}

void ProcedurePreload::OnUpdate(Loomkit::IFsm<Loomkit::IProcedureManager>* procedureOwner,
                                float elapseSeconds, float realElapseSeconds) {
    ProcedureSubscriberBase::OnUpdate(procedureOwner, elapseSeconds, realElapseSeconds);
    if (isLoadAll) ChangeState<ProcedureMain>(procedureOwner);
}

void ProcedurePreload::OnLeave(Loomkit::IFsm<Loomkit::IProcedureManager>* procedureOwner,
                               bool isShutdown) {
    ProcedureSubscriberBase::OnLeave(procedureOwner, isShutdown);
    // LoadData clears isHideLoading, so after a full preload the background stays up and the main
    // procedure hides it. It is hidden here only if the state is left before LoadData has run.
    if (isHideLoading && Lauch::App != nullptr && Lauch::App->LoadingBg != nullptr)
        Lauch::App->LoadingBg->SetActive(false);
    if (isLoadAll) LoomkitRuntime::Log::Info("load end");
}

engine::Routine ProcedurePreload::Preload() {
    ShowProgress(0.f);
    if (Lauch::DataTable != nullptr) Lauch::DataTable->LoadAllDataTables();
    ShowProgress(0.4f);
    // The routine's one pause: it lets frames run between the tables and the texts. All that
    // follows runs in one go, so 0.6 and 1 are set with no frame in between.
    co_yield engine::WaitForSeconds{0.1f};
    if (Lauch::Localization != nullptr) Lauch::Localization->LoadData();
    ShowProgress(0.6f);
    Lauch::InitSystemSet();
    LoadData();
    ShowProgress(1.f);
    isLoadAll = true;
}

void ProcedurePreload::LoadData() {
    isHideLoading = false;
    Lauch::InitData();
    if (Lauch::Data != nullptr) Lauch::Data->LoadAllData();
    AddEntityGroups();
    if (Lauch::UI != nullptr) Lauch::UI->OpenUIFormByName(EffectFormName);
}

void ProcedurePreload::AddEntityGroups() {
    if (Lauch::Entity == nullptr) return;
    using LoomkitRuntime::EntityComponent;
    // Every group gets the same limits, taken from the component's own Max constants.
    for (std::string_view name : EntityGroupNames::All)
        Lauch::Entity->AddEntityGroup(std::string(name), EntityComponent::MaxFloat,
                                      EntityComponent::MaxInt, EntityComponent::MaxFloat);
}

// OnEnter calls this outside the routine, so the sound groups do not wait for the tables.
void ProcedurePreload::AddSoundGroups() {
    if (Lauch::Sound == nullptr) return;
    Lauch::Sound->AddSoundGroup("BGM", true, false, 1.f, 1);
    Lauch::Sound->AddSoundGroup("EFF", false, false, 1.f, 10);
}

void ProcedurePreload::ShowProgress(float progress) {
    // Without a background the loading goes on and only the progress display is skipped.
    if (Lauch::App == nullptr || Lauch::App->LoadingBg == nullptr) return;
    if (auto* background = Lauch::App->LoadingBg->GetComponent<LoadingBackground>())
        background->Progress(progress);
}
