/*
 * Fills an ad-reward holder from template fields, translating the reward's text name into its enum
 * value and reading the label and trigger by name.
 */
#include "scene/ad_reward_bind.h"

#include "engine/assets/field_reader.h"
#include "engine/ui/text.h"
#include "scene/trigger_component.h"

void AdRewardBind::ReadFields(engine::FieldReader& reader, AdRewardBind& bind) {
    using Type = ConstClassValue::AdRewardType;
    reader.Field("AdRewardType", bind.AdRewardType,
                 {{"Money", Type::Money}, {"Speed", Type::Speed}, {"WorkSpeed", Type::WorkSpeed}});
    reader.Field("textTaskImageComponent", bind.textTaskImageComponent);
    reader.Field("TouchWork", bind.TouchWork);
}
