#pragma once

#include <string>
#include <vector>

#include "framework/runtime/entity/bind_mon_behaviour.h"
#include "world/const_class_value.h"

namespace engine {
class FieldReader;
class GameObject;
class Transform;
}  // namespace engine

class ProgressUIBind;
class RandomPointComponent;
class RubbishWorkBind;
class TriggerComponent;

// The scene references of the purchasable stations, set in the world templates; one holder
// class per station kind, each adding to the one it derives from.

// Anything that can be bought.
class BaseModuleBind : public LoomkitRuntime::BindMonBehaviour {
public:
    // The record ID, 1-based.
    int ID = 1;
    // The floor spot hosting the unlock point, later the level point.
    ProgressUIBind* UnlockUIBind = nullptr;
    // Shown only while the station is unlocked.
    engine::GameObject* Unlock = nullptr;
    // Played when the station unlocks.
    engine::GameObject* ShowEffect = nullptr;

    static void ReadFields(engine::FieldReader& reader, BaseModuleBind& bind);
};

// A station with levels.
class CanLevelupModuleBind : public BaseModuleBind {
public:
    // One look per level; only that of the current level is shown.
    std::vector<engine::GameObject*> UpObjectList;
    engine::GameObject* LevelEffect = nullptr;

    static void ReadFields(engine::FieldReader& reader, CanLevelupModuleBind& bind);
};

// A station serving customers.
class WorkModuleBind : public CanLevelupModuleBind {
public:
    // Where the customer goes; child 0 is the seat, child 1 the second point.
    engine::Transform* CustomStand = nullptr;
    // The work bar and its fill (scaled along x from 0 to 1).
    engine::GameObject* WorkUI = nullptr;
    engine::Transform* WorkProgress = nullptr;
    // Where the worker stands.
    TriggerComponent* TouchWork = nullptr;
    // Mirrors for inspection, written by the station every frame.
    ConstClassValue::ModuleWorkType Type = ConstClassValue::ModuleWorkType::Lock;
    std::string userCustomer;
    engine::GameObject* WorkingEffect = nullptr;

    static void ReadFields(engine::FieldReader& reader, WorkModuleBind& bind);
};

class WashHairBind final : public WorkModuleBind {
public:
    // The places of the bottles standing at the basin.
    RandomPointComponent* SharmpooParent = nullptr;
    engine::GameObject* LackSharmpooTip = nullptr;

    static void ReadFields(engine::FieldReader& reader, WashHairBind& bind);
};

class CutHairBind final : public WorkModuleBind {
public:
    RubbishWorkBind* RubbishWork = nullptr;
    static void ReadFields(engine::FieldReader& reader, CutHairBind& bind);
};

class VipCutHairBind final : public WorkModuleBind {
public:
    RubbishWorkBind* RubbishWork = nullptr;
    static void ReadFields(engine::FieldReader& reader, VipCutHairBind& bind);
};

class MaskBind final : public WorkModuleBind {};

class DoorBind final : public BaseModuleBind {};

// A decor zone of the floor.
class AreaBind final : public BaseModuleBind {
public:
    // Shown while the world level is too low to buy the area, with its label.
    engine::GameObject* LevelLock = nullptr;
    engine::GameObject* LevelLockText = nullptr;

    static void ReadFields(engine::FieldReader& reader, AreaBind& bind);
};

class HRRoomBind final : public BaseModuleBind {
public:
    TriggerComponent* TouchWork = nullptr;
    // Where employees appear.
    RandomPointComponent* HireSpawn = nullptr;

    static void ReadFields(engine::FieldReader& reader, HRRoomBind& bind);
};

class CashierDeskBind final : public CanLevelupModuleBind {
public:
    // The payment queue.
    RandomPointComponent* LineupHire = nullptr;
    // Where paying customers walk to before they queue.
    engine::Transform* ReadyLinePos = nullptr;
    // The floor spot of the cashier hire point.
    ProgressUIBind* UnlockHireUI = nullptr;

    static void ReadFields(engine::FieldReader& reader, CashierDeskBind& bind);
};
