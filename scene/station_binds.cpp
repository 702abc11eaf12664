/*
 * Fills the station holders along their inheritance chain. Each derived reader calls the reader of
 * its direct base first and then adds its own keys, so a key added to a base reaches the stations
 * below it. BaseModuleBind ends the chain.
 */
#include "scene/station_binds.h"

#include "engine/assets/field_reader.h"
#include "scene/random_point_component.h"
#include "scene/service_binds.h"
#include "scene/trigger_component.h"

void BaseModuleBind::ReadFields(engine::FieldReader& reader, BaseModuleBind& bind) {
    reader.Field("ID", bind.ID);
    reader.Field("UnlockUIBind", bind.UnlockUIBind);
    reader.Field("Unlock", bind.Unlock);
    reader.Field("ShowEffect", bind.ShowEffect);
}

void CanLevelupModuleBind::ReadFields(engine::FieldReader& reader, CanLevelupModuleBind& bind) {
    // Without this call the ID would stay 1 and the unlock references null for the levelled
    // stations.
    BaseModuleBind::ReadFields(reader, bind);
    reader.Field("UpObjectList", bind.UpObjectList);
    reader.Field("LevelEffect", bind.LevelEffect);
}

// Type and userCustomer are left out on purpose of the template: the station writes them while
// running.
void WorkModuleBind::ReadFields(engine::FieldReader& reader, WorkModuleBind& bind) {
    CanLevelupModuleBind::ReadFields(reader, bind);
    reader.Field("CustomStand", bind.CustomStand);
    reader.Field("WorkUI", bind.WorkUI);
    reader.Field("WorkProgress", bind.WorkProgress);
    reader.Field("TouchWork", bind.TouchWork);
    reader.Field("WorkingEffect", bind.WorkingEffect);
}

// With the chain this reads 4 + 2 + 5 + 2 = 13 keys.
void WashHairBind::ReadFields(engine::FieldReader& reader, WashHairBind& bind) {
    WorkModuleBind::ReadFields(reader, bind);
    reader.Field("SharmpooParent", bind.SharmpooParent);
    reader.Field("LackSharmpooTip", bind.LackSharmpooTip);
}

void CutHairBind::ReadFields(engine::FieldReader& reader, CutHairBind& bind) {
    WorkModuleBind::ReadFields(reader, bind);
    reader.Field("RubbishWork", bind.RubbishWork);
}

// VipCutHairBind is a sibling of CutHairBind, not derived from it, so a key meant for both must be
// added in both readers.
void VipCutHairBind::ReadFields(engine::FieldReader& reader, VipCutHairBind& bind) {
    WorkModuleBind::ReadFields(reader, bind);
    reader.Field("RubbishWork", bind.RubbishWork);
}

void AreaBind::ReadFields(engine::FieldReader& reader, AreaBind& bind) {
    BaseModuleBind::ReadFields(reader, bind);
    reader.Field("LevelLock", bind.LevelLock);
    reader.Field("LevelLockText", bind.LevelLockText);
}

// HRRoomBind bypasses WorkModuleBind, so it reads a TouchWork of its own and has no level or work
// bar fields.
void HRRoomBind::ReadFields(engine::FieldReader& reader, HRRoomBind& bind) {
    BaseModuleBind::ReadFields(reader, bind);
    reader.Field("TouchWork", bind.TouchWork);
    reader.Field("HireSpawn", bind.HireSpawn);
}

// The desk has levels but skips the work fields: 4 + 2 + 3 = 9 keys.
void CashierDeskBind::ReadFields(engine::FieldReader& reader, CashierDeskBind& bind) {
    CanLevelupModuleBind::ReadFields(reader, bind);
    reader.Field("LineupHire", bind.LineupHire);
    reader.Field("ReadyLinePos", bind.ReadyLinePos);
    reader.Field("UnlockHireUI", bind.UnlockHireUI);
}
