/*
 * Declares one behaviour with two kinds of state: static pointers, readable without an instance,
 * and instance fields that hold the settings with their defaults. The pointers are null until
 * their step has run, in the order Awake, InitBuiltinComponents, InitSystemSet, InitData, and null
 * again after teardown, so readers check them first. The classes they point at are only forward
 * declared, and a file that calls into one must include its header.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"

namespace engine {
class FieldReader;
class GameObject;
}  // namespace engine

namespace LoomkitRuntime {
class BaseComponent;
class EventComponent;
class SoundComponent;
class DataNodeComponent;
class FsmComponent;
class ProcedureComponent;
class DataTableComponent;
class SettingComponent;
class LocalizationComponent;
class DataComponent;
class ObjectPoolComponent;
class EntityComponent;
class UIComponent;
}  // namespace LoomkitRuntime

namespace GameBuff {
class DataBuff;
}
class DataSystem;
class DataOffLine;
class DataGood;
class DataWorld;
class FollowCinema;
class DataAdvertising;

// The entry behaviour of the start scene: the one place every part of the game reaches the
// framework components and the main data modules from, plus the application settings.
class Lauch final : public engine::Behaviour {
public:
    // Points at the instance that woke last; destroying that instance sets it back to null.
    static Lauch* App;
    static LoomkitRuntime::BaseComponent* Base;
    static LoomkitRuntime::EventComponent* Event;
    static LoomkitRuntime::SoundComponent* Sound;
    static LoomkitRuntime::DataNodeComponent* DataNode;
    static LoomkitRuntime::FsmComponent* Fsm;
    static LoomkitRuntime::ObjectPoolComponent* ObjectPool;
    static LoomkitRuntime::ProcedureComponent* Procedure;
    static LoomkitRuntime::DataTableComponent* DataTable;
    static LoomkitRuntime::UIComponent* UI;
    static LoomkitRuntime::EntityComponent* Entity;
    static LoomkitRuntime::SettingComponent* Setting;
    static LoomkitRuntime::LocalizationComponent* Localization;
    static LoomkitRuntime::DataComponent* Data;
    // Set by its own step, ahead of the modules below it.
    static DataSystem* SystemSet;
    static GameBuff::DataBuff* Buff;
    static DataOffLine* OffLine;
    static DataWorld* World;
    static DataGood* PlayerData;
    static FollowCinema* Cinema;
    static DataAdvertising* Advertising;

    // Switched on by the splash procedure and off by the main procedure once the path scan is
    // done.
    engine::GameObject* LoadingBg = nullptr;
    std::string BtnClockSoundName = "btnClick";
    std::string BtnCloseSoundName = "btnClick";
    int MaxWorldCount = 3;
    float RobotMaxTime = 300.f;
    // Read again each time the main procedure is entered, unlike RobotMaxTime, which is copied out
    // once in Awake.
    float AdRewardTime = 300.f;
    bool HasOpenADTick = false;
    // Object templates, as asset paths ("Templates/Player").
    std::string ClientControlCharacter;
    std::vector<std::string> CustomerList;
    std::vector<std::string> VipCustomerList;
    std::string HireCharacter;
    std::string CashCharacter;
    std::string Sharmpoo;
    std::string moneyObj;
    std::string GuideObj;
    std::string GuideWalkObj;
    std::vector<std::string> AdRewardObjs;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    static void InitBuiltinComponents();
    static void InitData();
    // Preload, after the tables: the settings module.
    static void InitSystemSet();

    static void ReadFields(engine::FieldReader& reader, Lauch& lauch);

private:
    void WireApplicationSettings() const;
    static void ClearReferences();
};
