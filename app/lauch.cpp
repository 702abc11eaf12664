/*
 * Fills and empties the static pointers through which the rest of the game finds its components
 * and data modules, and passes the scene's settings on. Awake publishes the instance, starts the
 * startup watch and wires the settings; Start then looks up the components. The preload procedure
 * later calls InitSystemSet and InitData, which need Data from that lookup. OnDestroy takes the
 * button wiring away and sets the pointers back to null, so code that reads them has to expect
 * null before and after play.
 */
#include "app/lauch.h"

#include "app/startup_watch.h"

#include "economy/data_buff.h"
#include "economy/data_good.h"
#include "economy/data_off_line.h"
#include "economy/data_system.h"
#include "engine/assets/field_reader.h"
#include "engine/haptics/haptic_preset.h"
#include "framework/runtime/components/base_component.h"
#include "framework/runtime/components/event_component.h"
#include "framework/runtime/components/fsm_component.h"
#include "framework/runtime/components/game_entry.h"
#include "framework/runtime/components/object_pool_component.h"
#include "framework/runtime/components/procedure_component.h"
#include "framework/runtime/components/setting_component.h"
#include "framework/runtime/data/data_component.h"
#include "framework/runtime/data/data_node_component.h"
#include "framework/runtime/data/data_table_component.h"
#include "framework/runtime/entity/entity_component.h"
#include "framework/runtime/localization/localization_component.h"
#include "framework/runtime/sound/sound_component.h"
#include "framework/runtime/ui/button_wiring.h"
#include "framework/runtime/ui/ui_component.h"
#include "sdk/advertising/data_advertising.h"
#include "ui/camera/follow_cinema.h"
#include "ui/ui_robot.h"
#include "world/const_class_value.h"
#include "world/data_world.h"

using LoomkitRuntime::GameEntry;

// These are borrowed pointers: nothing here deletes what they point at, and they stay null until
// Awake, InitBuiltinComponents, InitSystemSet or InitData sets them.
Lauch* Lauch::App = nullptr;
LoomkitRuntime::BaseComponent* Lauch::Base = nullptr;
LoomkitRuntime::EventComponent* Lauch::Event = nullptr;
LoomkitRuntime::SoundComponent* Lauch::Sound = nullptr;
LoomkitRuntime::DataNodeComponent* Lauch::DataNode = nullptr;
LoomkitRuntime::FsmComponent* Lauch::Fsm = nullptr;
LoomkitRuntime::ObjectPoolComponent* Lauch::ObjectPool = nullptr;
LoomkitRuntime::ProcedureComponent* Lauch::Procedure = nullptr;
LoomkitRuntime::DataTableComponent* Lauch::DataTable = nullptr;
LoomkitRuntime::UIComponent* Lauch::UI = nullptr;
LoomkitRuntime::EntityComponent* Lauch::Entity = nullptr;
LoomkitRuntime::SettingComponent* Lauch::Setting = nullptr;
LoomkitRuntime::LocalizationComponent* Lauch::Localization = nullptr;
LoomkitRuntime::DataComponent* Lauch::Data = nullptr;
DataSystem* Lauch::SystemSet = nullptr;
GameBuff::DataBuff* Lauch::Buff = nullptr;
DataOffLine* Lauch::OffLine = nullptr;
DataWorld* Lauch::World = nullptr;
DataGood* Lauch::PlayerData = nullptr;
FollowCinema* Lauch::Cinema = nullptr;
DataAdvertising* Lauch::Advertising = nullptr;

void Lauch::Awake() {
    App = this;
    StartupWatch::Begin();
    // The value is copied out here, so changing the field after Awake does not reach its user.
    ConstClassValue::MaxWorldCount(MaxWorldCount);
    WireApplicationSettings();
}

// The scene's settings reach the parts that use them before any module loads.
void Lauch::WireApplicationSettings() const {
    using LoomkitRuntime::ButtonWiring;
    ButtonWiring::BtnClockSoundName() = BtnClockSoundName;
    ButtonWiring::BtnCloseSoundName() = BtnCloseSoundName;
    // This is wired before InitSystemSet has set SystemSet, so the lambda reads the pointer anew
    // at each call and does nothing while it is null.
    ButtonWiring::SelectionHaptic() = [] {
        if (SystemSet != nullptr) SystemSet->PlayVibrate(engine::HapticPreset::Selection);
    };
    DataGood::HasOpenADTick(HasOpenADTick);
    UIRobot::RobotMaxTime() = RobotMaxTime;
}

void Lauch::Start() { InitBuiltinComponents(); }

void Lauch::OnDestroy() {
    // Only the instance that App points at cleans up. If a second one has woken and taken App
    // over, destroying the first leaves the shared pointers alone.
    if (App != this) return;
    StartupWatch::End();
    LoomkitRuntime::ButtonWiring::BtnClockSoundName().clear();
    LoomkitRuntime::ButtonWiring::BtnCloseSoundName().clear();
    LoomkitRuntime::ButtonWiring::SelectionHaptic() = nullptr;
    ClearReferences();
}

// Data, fetched last, is what InitSystemSet and InitData draw their modules from, so this has to
// run before them.
void Lauch::InitBuiltinComponents() {
    Base = GameEntry::GetComponent<LoomkitRuntime::BaseComponent>();
    Event = GameEntry::GetComponent<LoomkitRuntime::EventComponent>();
    Sound = GameEntry::GetComponent<LoomkitRuntime::SoundComponent>();
    DataNode = GameEntry::GetComponent<LoomkitRuntime::DataNodeComponent>();
    Fsm = GameEntry::GetComponent<LoomkitRuntime::FsmComponent>();
    ObjectPool = GameEntry::GetComponent<LoomkitRuntime::ObjectPoolComponent>();
    Procedure = GameEntry::GetComponent<LoomkitRuntime::ProcedureComponent>();
    DataTable = GameEntry::GetComponent<LoomkitRuntime::DataTableComponent>();
    UI = GameEntry::GetComponent<LoomkitRuntime::UIComponent>();
    Entity = GameEntry::GetComponent<LoomkitRuntime::EntityComponent>();
    Setting = GameEntry::GetComponent<LoomkitRuntime::SettingComponent>();
    Localization = GameEntry::GetComponent<LoomkitRuntime::LocalizationComponent>();
    Data = GameEntry::GetComponent<LoomkitRuntime::DataComponent>();
}

// Without a data component this sets null, whereas InitData then returns and leaves its pointers
// as they were.
void Lauch::InitSystemSet() { SystemSet = Data ? Data->GetData<DataSystem>() : nullptr; }

// The preload procedure calls this before LoadAllData, so the modules can be reached through these
// pointers while they load.
void Lauch::InitData() {
    if (Data == nullptr) return;
    Buff = Data->GetData<GameBuff::DataBuff>();
    OffLine = Data->GetData<DataOffLine>();
    World = Data->GetData<DataWorld>();
    PlayerData = Data->GetData<DataGood>();
    Cinema = Data->GetData<FollowCinema>();
    Advertising = Data->GetData<DataAdvertising>();
    // Unlike the button hooks set in Awake, this one belongs to the module step, and
    // ClearReferences takes it away together with the modules.
    LoomkitRuntime::ButtonWiring::ButtonPressCounter() = [] {
        if (Advertising != nullptr) Advertising->CountButtonPress();
    };
}

// Has to cover every static pointer of the class: one left out would keep its old address after
// the entry behaviour is gone.
void Lauch::ClearReferences() {
    App = nullptr;
    Base = nullptr;
    Event = nullptr;
    Sound = nullptr;
    DataNode = nullptr;
    Fsm = nullptr;
    ObjectPool = nullptr;
    Procedure = nullptr;
    DataTable = nullptr;
    UI = nullptr;
    Entity = nullptr;
    Setting = nullptr;
    Localization = nullptr;
    Data = nullptr;
    SystemSet = nullptr;
    Buff = nullptr;
    OffLine = nullptr;
    World = nullptr;
    PlayerData = nullptr;
    Cinema = nullptr;
    Advertising = nullptr;
    LoomkitRuntime::ButtonWiring::ButtonPressCounter() = nullptr;
}

// The quoted keys are separate from the member names: renaming a member leaves the stored name as
// it is, while changing a key changes which value is looked up. A new setting needs its own line
// here to be read.
void Lauch::ReadFields(engine::FieldReader& reader, Lauch& lauch) {
    reader.Field("LoadingBg", lauch.LoadingBg);
    reader.Field("BtnClockSoundName", lauch.BtnClockSoundName);
    reader.Field("BtnCloseSoundName", lauch.BtnCloseSoundName);
    reader.Field("MaxWorldCount", lauch.MaxWorldCount);
    reader.Field("RobotMaxTime", lauch.RobotMaxTime);
    reader.Field("AdRewardTime", lauch.AdRewardTime);
    reader.Field("HasOpenADTick", lauch.HasOpenADTick);
    reader.Field("ClientControlCharacter", lauch.ClientControlCharacter);
    reader.Field("CustomerList", lauch.CustomerList);
    reader.Field("VipCustomerList", lauch.VipCustomerList);
    reader.Field("HireCharacter", lauch.HireCharacter);
    reader.Field("CashCharacter", lauch.CashCharacter);
    reader.Field("Sharmpoo", lauch.Sharmpoo);
    reader.Field("moneyObj", lauch.moneyObj);
    reader.Field("GuideObj", lauch.GuideObj);
    reader.Field("GuideWalkObj", lauch.GuideWalkObj);
    reader.Field("AdRewardObjs", lauch.AdRewardObjs);
}
