/*
 * Holds the texts and enumerations that records, animations and the guide look things up by, so
 * that both sides of a lookup use the same spelling. Texts with {0} are formats to be filled by
 * Utility::Text::Format; the others are used as they stand. World numbers are mapped to scene
 * templates through a shared count, which has to be set before template names are asked for. The
 * tables at the end give the enumerators their texts.
 */
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "economy/config/reward_type.h"
#include "framework/core/utility/enum_traits.h"

// The names and enumerations the whole salon shares: data-node and key names, guide-event
// names, state-machine data keys, animation parameters, customer stand names and numbers.
class ConstClassValue {
public:
    // A new enumerator needs an entry in the EnumTraits table below as well, or it has no text
    // there. The same holds for the other enums here.
    enum class ModuleWorkType {
        Lock = 0,
        Leisure = 1,
        CanNotWork = 2,
        HasCustomer = 3,
        WaitWork = 4,
        Working = 5,
        Finished = 6
    };
    enum class HireType { Cahier = 0, Employe = 1, ShopManager = 2 };
    // Do not cast between this and CustomerType: WashHair is 1 here and 0 there, though Mask is 2
    // in both.
    enum class LineUpType { None = 0, WashHair = 1, Mask = 2, Pay = 3 };
    enum class CustomerType { WashHair = 0, Vip = 1, Mask = 2 };
    // Money is what a cleared AdRewardInfoData goes back to.
    enum class AdRewardType { Money = 0, Speed = 1, WorkSpeed = 2 };
    enum class TriggerType { InputMoney = 0, GetMoney = 1 };

    // Data-node names and name formats.
    static constexpr const char* WorldStr = "World{0}";
    // The number replaces {0}, so 4 gives "Mission_4".
    static constexpr const char* MissionStr = "Mission_{0}";
    static constexpr const char* GoldStr = "Gold_{0}";
    // Inside this class the plain name LevelInfo means this text; the class of that name has to be
    // written ::LevelInfo.
    static constexpr const char* LevelInfo = "LevelInfo";
    // The text differs from the constant's name, as it does for several others here, so refer to
    // the constant and do not retype the text.
    static constexpr const char* LevelStr = "WorldLevel";
    static constexpr const char* ExpStr = "Exp";
    static constexpr const char* InitialCapitalStr = "InitialCapital";
    static constexpr const char* Robot = "Robot";
    static constexpr const char* RobotIsUse = "RobotUse";
    static constexpr const char* RoomStr = "Room";
    // The key that CashierDeskInfo::Create files the desk under.
    static constexpr const char* CashierDeskStr = "CashierDesk";
    // Lies on the same node as the desk's "Unlock" record, so the two texts must stay different.
    static constexpr const char* CashierUnlockStr = "CashierUnlock";
    static constexpr const char* HRStr = "HRRoom";
    static constexpr const char* VipRoomStr = "VipRoom";
    static constexpr const char* WashHairStr = "WashHair_{0}";
    static constexpr const char* CutHairStr = "CutHair_{0}";
    static constexpr const char* MaskStr = "Mask_{0}";
    // AreaInfo::Create fills in the area's id: area 2 is filed as "Area_2".
    static constexpr const char* AreaStr = "Area_{0}";
    // BaseModule::Init uses this one key for every record. That works because each unlock record
    // lies under the node of its own module.
    static constexpr const char* UnlockStr = "Unlock";
    static constexpr const char* SharmpooCountStr = "SharmpooCount";
    // The three upgrade keys share the "HR_Level_" prefix and differ only in the ending, so each
    // must keep its own.
    static constexpr const char* HR_HireInfoStr = "HR_Level_HireInfo";
    static constexpr const char* HR_WorkSpeed = "HR_Level_WorkSpeed";
    static constexpr const char* HR_IncomeInfo = "HR_Level_IncomeInfo";
    // When each HR upgrade may next be taken for a rewarded ad (UTC ticks).
    static constexpr const char* HR_HireAdTime = "HR_Hire_AdTimeInfo";
    // Holds a time like the key above; each upgrade has its own key, so their waits run
    // separately.
    static constexpr const char* HR_WorkSpeedAdTime = "HR_WorkSpeed_AdTimeInfo";
    static constexpr const char* HR_IncomeAdTime = "HR_Income_AdTimeInfo";
    static constexpr const char* GameEventStr = "GameEvent_{0}";
    static constexpr const char* CurrentProgressStr = "ArcadeIdle_CurrentProgress";

    // Entity asset names and state-machine data keys.
    static constexpr const char* ClientCharacterStr = "clientCharacter";
    static constexpr const char* MoneyStr = "MoneyEntity";
    static constexpr const char* PlayModule = "PlayModule";
    // The text is "ReceiveMission", so a search for the constant's name will not find the key in
    // data.
    static constexpr const char* WorkModule = "ReceiveMission";
    static constexpr const char* LineUpIndex = "LineUpIndex";
    static constexpr const char* CustomerLineTypeStr = "CustomerLineType";
    static constexpr const char* WorkFinish = "WorkFinish";
    static constexpr const char* TransitionAction = "TransitionAction";

    // Animation parameters and states.
    static constexpr const char* Animation_Speed = "Speed";
    // Parameter names have to match the animation data letter for letter, including case.
    static constexpr const char* Animation_IsTake = "IsTake";
    static constexpr const char* Aniamtion_DangceIndex = "DanceIndex";
    // Starts with a small letter, unlike "DanceIndex" above.
    static constexpr const char* Aniamtion_IdleIndex = "idleIndex";
    // The l is small here, while "IsSit" below has a capital S.
    static constexpr const char* Aniamtion_IsLie = "Islie";
    static constexpr const char* Aniamtion_StartLie = "StartLie";
    static constexpr const char* Aniamtion_StartSit = "StartSit";
    static constexpr const char* Aniamtion_IsSit = "IsSit";
    static constexpr const char* Aniamtion_IsSitHair = "IsSitHair";
    static constexpr const char* Aniamtion_WorkType = "WorkType";
    // The parameter is called "IsInCar", although the constant speaks of added speed.
    static constexpr const char* Aniamtion_IsAddSpeed = "IsInCar";
    static constexpr const char* Aniamtion_IsQuarel = "IsQuarel";
    static constexpr const char* Aniamtion_WalkName = "walk";
    static constexpr const char* Aniamtion_IdleName = "idle";
    // The space is part of the name.
    static constexpr const char* Aniamtion_TakeWalkName = "take walk";
    // Values of the "WorkType" parameter.
    static constexpr int Aniamtion_ShowHr = 0;
    // These constants carry two different prefixes but form one set, 0 to 6, for a single
    // parameter. A new value must not repeat one of them.
    static constexpr int Animation_IsWashHair = 1;
    static constexpr int Animation_IsCutHair = 2;
    static constexpr int Animation_IsClear = 3;
    static constexpr int Animation_IsPay = 4;
    static constexpr int Animation_IsMask = 5;
    static constexpr int Animation_Quarrel = 6;

    // Which point of a station a customer goes to.
    static constexpr const char* CustomStand_WalkEndPos = "endPos";
    // These texts tell the points of a station apart, so they must differ: "sit" and "washSit" are
    // two separate points.
    static constexpr const char* CustomStand_Sit = "sit";
    static constexpr const char* CustomStand_WashSit = "washSit";
    static constexpr const char* CustomStand_Lie = "lie";
    static constexpr const char* CustomStand_Dance = "dance";

    static constexpr float CharacterHeight = 10.0f;
    static constexpr float TurnRoundTime = 0.4f;
    static constexpr float GoStandTime = 0.5f;

    // Filled by GetUpgradeIconStr: icon 4 gives "upgradeIcon_4".
    static constexpr const char* upgradeIconImg = "upgradeIcon_{0}";
    // Filled with the name of a RewardType, so renaming an entry in that enum's name table also
    // changes which icon is asked for.
    static constexpr const char* upgradeRewardIconImg = "upgradeReward_{0}";

    // Guide-event names, in the order the guide declares them.
    static constexpr const char* GameEventName_CollectGold = "CollectGold";
    static constexpr const char* GameEventName_UnlockDoor = "UnlockDoor";
    // The spelling "Waish" is part of the text too, so data that names this event has to use it.
    static constexpr const char* GameEventName_UnlockWaishHair = "UnlockWaishHair";
    static constexpr const char* GameEventName_UnlockCutHair = "UnlockCutHair";
    // The plain name without a number is the first of the pair; the second adds a 2, as with
    // LevelUpCutHair2.
    static constexpr const char* GameEventName_UnlockCutHair2 = "UnlockCutHair2";
    static constexpr const char* GameEventName_UnlockCashierDesk = "UnlockCashierDesk";
    static constexpr const char* GameEventName_ShowFirstCustomer = "ShowFirstCustomer";
    static constexpr const char* GameEventName_WashHairFirstCustomer = "WashHairFirstCustomer";
    static constexpr const char* GameEventName_CutFirstCustomer = "CutFirstCustomer";
    static constexpr const char* GameEventName_ClearHair = "ClearHair";
    static constexpr const char* GameEventName_GoCashier = "GoCashier";
    static constexpr const char* GameEventName_HireCashier = "HireCashier";
    static constexpr const char* GameEventName_GoGetShampoo = "GoGetShampoo";
    static constexpr const char* GameEventName_SetShampoo = "SetShampoo";
    static constexpr const char* GameEventName_UnlockArea = "UnlockArea";
    static constexpr const char* GameEventName_UnlockHr = "UnlockHr";
    static constexpr const char* GameEventName_StaffRecruitment = "StaffRecruitment";
    static constexpr const char* GameEventName_UnlockClearRobot = "UnlockClearRobot";
    static constexpr const char* GameEventName_LevelUpWashHair = "LevelUpWashHair";
    static constexpr const char* GameEventName_StopFighting = "StopFighting";
    static constexpr const char* GameEventName_LevelUpCutHair = "LevelUpCutHair";
    static constexpr const char* GameEventName_LevelUpCutHair2 = "LevelUpCutHair2";
    static constexpr const char* GameEventName_UnlockVipRoom = "UnlockVipRoom";
    static constexpr const char* GameEventName_ShowVipCustomer = "ShowVipCustomer";
    static constexpr const char* GameEventName_ManagerCutTip = "ManagerCutTip";
    static constexpr const char* GameEventName_UnlockMask = "UnlockMask";
    // The one event whose text differs from the end of its constant's name: data has to say
    // "DoMaskTip".
    static constexpr const char* GameEventName_MaskTip = "DoMaskTip";
    // Written "UpLevel", not "LevelUp" as in the neighbouring names.
    static constexpr const char* GameEventName_UpLevelWashierAndCashier =
        "UpLevelWashierAndCashier";
    static constexpr const char* GameEventName_LevelCutAndHair = "LevelCutAndHair";
    static constexpr const char* GameEventName_HireManager = "HireManager";
    static constexpr const char* GameEventName_LevelUpMask = "LevelUpMask";

    // Kept by hand: a new event constant must be added here too, or IsGameEventName will not know
    // it. The entries refer to the constants, so a changed text carries over by itself.
    static constexpr const char* AllGameEventNames[] = {
        GameEventName_CollectGold,       GameEventName_UnlockDoor,
        GameEventName_UnlockWaishHair,   GameEventName_UnlockCutHair,
        GameEventName_UnlockCutHair2,    GameEventName_UnlockCashierDesk,
        GameEventName_ShowFirstCustomer, GameEventName_WashHairFirstCustomer,
        GameEventName_CutFirstCustomer,  GameEventName_ClearHair,
        GameEventName_GoCashier,         GameEventName_HireCashier,
        GameEventName_GoGetShampoo,      GameEventName_SetShampoo,
        GameEventName_UnlockArea,        GameEventName_UnlockHr,
        GameEventName_StaffRecruitment,  GameEventName_UnlockClearRobot,
        GameEventName_LevelUpWashHair,   GameEventName_StopFighting,
        GameEventName_LevelUpCutHair,    GameEventName_LevelUpCutHair2,
        GameEventName_UnlockVipRoom,     GameEventName_ShowVipCustomer,
        GameEventName_ManagerCutTip,     GameEventName_UnlockMask,
        GameEventName_MaskTip,           GameEventName_UpLevelWashierAndCashier,
        GameEventName_LevelCutAndHair,   GameEventName_HireManager,
        GameEventName_LevelUpMask,
    };
    // Expects the event's text, not the name of its constant; an empty name is not known.
    static bool IsGameEventName(std::string_view name);

    // How many world scene templates exist; the entry behaviour sets it from its settings.
    static int MaxWorldCount() { return s_MaxWorldCount; }
    // The count is stored unchecked and caps every later GetTemplateWorldID call.
    static void MaxWorldCount(int count) { s_MaxWorldCount = count; }

    // Worlds beyond the last template reuse the last one.
    static int GetTemplateWorldID(int worldID);
    // The name of the template, not of the world itself: with three templates world 5 gives
    // "World3".
    static std::string GetTemplateWorldStr(int worldID);
    // The id is put in as given, without a check that such an icon exists.
    static std::string GetUpgradeIconStr(int iconID);
    static std::string GetUpgradeRewardIconStr(RewardType rewardType);

private:
    // Shared by the whole program; 3 applies until the setter is called. Being inline, it can be
    // defined in the header and still exist once.
    static inline int s_MaxWorldCount = 3;
};

// A specialization has to be declared before anything uses the traits of its enum, which is why
// the tables share a header with the enums.
template <>
struct Loomkit::EnumTraits<ConstClassValue::ModuleWorkType> {
    using E = ConstClassValue::ModuleWorkType;
    // Each entry pairs a value with its text, so the pairing does not depend on the order of the
    // rows.
    static constexpr std::pair<E, std::string_view> Names[] = {
        {E::Lock, "Lock"},
        {E::Leisure, "Leisure"},
        {E::CanNotWork, "CanNotWork"},
        {E::HasCustomer, "HasCustomer"},
        {E::WaitWork, "WaitWork"},
        {E::Working, "Working"},
        {E::Finished, "Finished"},
    };
};

template <>
struct Loomkit::EnumTraits<ConstClassValue::HireType> {
    using E = ConstClassValue::HireType;
    // "Cahier" and "Employe" are spelled as in the enum; text that names these values has to
    // match.
    static constexpr std::pair<E, std::string_view> Names[] = {
        {E::Cahier, "Cahier"}, {E::Employe, "Employe"}, {E::ShopManager, "ShopManager"}};
};

template <>
struct Loomkit::EnumTraits<ConstClassValue::LineUpType> {
    using E = ConstClassValue::LineUpType;
    // None has a text of its own, so it can be named like the other values.
    static constexpr std::pair<E, std::string_view> Names[] = {
        {E::None, "None"}, {E::WashHair, "WashHair"}, {E::Mask, "Mask"}, {E::Pay, "Pay"}};
};

template <>
struct Loomkit::EnumTraits<ConstClassValue::CustomerType> {
    using E = ConstClassValue::CustomerType;
    // "WashHair" and "Mask" also occur in the LineUpType table, so a text alone does not tell
    // which enum it belongs to.
    static constexpr std::pair<E, std::string_view> Names[] = {
        {E::WashHair, "WashHair"}, {E::Vip, "Vip"}, {E::Mask, "Mask"}};
};

template <>
struct Loomkit::EnumTraits<ConstClassValue::AdRewardType> {
    using E = ConstClassValue::AdRewardType;
    // "Speed" and "WorkSpeed" are separate rewards, so compare the whole text and not just its
    // ending.
    static constexpr std::pair<E, std::string_view> Names[] = {
        {E::Money, "Money"}, {E::Speed, "Speed"}, {E::WorkSpeed, "WorkSpeed"}};
};

template <>
struct Loomkit::EnumTraits<ConstClassValue::TriggerType> {
    using E = ConstClassValue::TriggerType;
    // Adding a trigger type means adding its row here.
    static constexpr std::pair<E, std::string_view> Names[] = {{E::InputMoney, "InputMoney"},
                                                               {E::GetMoney, "GetMoney"}};
};
