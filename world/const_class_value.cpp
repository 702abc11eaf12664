/*
 * Checks guide-event names and builds asset and world names from the shared formats.
 */
#include "world/const_class_value.h"

#include <algorithm>

#include "framework/core/utility/enum_text.h"
#include "framework/core/utility/utility_text.h"

// Compares the text itself, case included: "DoMaskTip" is known, "MaskTip" is not.
bool ConstClassValue::IsGameEventName(std::string_view name) {
    return std::any_of(std::begin(AllGameEventNames), std::end(AllGameEventNames),
                       [name](const char* known) { return name == known; });
}

// With three templates, world 2 keeps 2 and world 5 gets 3. There is no lower limit.
int ConstClassValue::GetTemplateWorldID(int worldID) { return std::min(worldID, MaxWorldCount()); }

std::string ConstClassValue::GetTemplateWorldStr(int worldID) {
    return Loomkit::Utility::Text::Format(WorldStr, GetTemplateWorldID(worldID));
}

std::string ConstClassValue::GetUpgradeIconStr(int iconID) {
    return Loomkit::Utility::Text::Format(upgradeIconImg, iconID);
}

// The enumerator's name goes into the text, not its number.
std::string ConstClassValue::GetUpgradeRewardIconStr(RewardType rewardType) {
    return Loomkit::Utility::Text::Format(upgradeRewardIconImg,
                                          Loomkit::EnumText::Name(rewardType));
}
