#pragma once

#include "engine/routine/routine.h"
#include "framework/core/procedure/procedure_subscriber_base.h"

// Loads the tables, the texts and the saved game, then moves on to the main procedure.
class ProcedurePreload final : public Loomkit::ProcedureSubscriberBase {
public:
    // The effects overlay, opened by name once the data has loaded.
    static constexpr const char* EffectFormName = "UIEffect";

    bool isHideLoading = true;
    bool isLoadAll = false;

protected:
    void OnEnter(Loomkit::IFsm<Loomkit::IProcedureManager>* procedureOwner) override;
    void OnUpdate(Loomkit::IFsm<Loomkit::IProcedureManager>* procedureOwner, float elapseSeconds,
                  float realElapseSeconds) override;
    void OnLeave(Loomkit::IFsm<Loomkit::IProcedureManager>* procedureOwner,
                 bool isShutdown) override;

private:
    engine::Routine Preload();
    void LoadData();
    static void AddSoundGroups();
    static void AddEntityGroups();
    static void ShowProgress(float progress);
};
