/*
 * Ties component classes to a short name and a namespace-qualified one, after the sound and
 * localization helper types have been registered. Classes with template fields go through
 * TemplateFields with a lambda that passes each field's name and member to the reader; classes
 * without any go straight to TypeRegistry.
 */
#include "framework/runtime/utility/utility_runtime_types.h"

#include "engine/assets/field_reader.h"
#include "engine/assets/template_fields.h"
#include "engine/core/type_registry.h"
#include "framework/runtime/components/resolution_component.h"
#include "framework/runtime/components/routine_runner.h"
#include "framework/runtime/entity/entity_logic.h"
#include "framework/runtime/localization/localization_component.h"
#include "framework/runtime/localization/localize_rich_text.h"
#include "framework/runtime/localization/localize_text.h"
#include "framework/runtime/sound/sound_component.h"
#include "framework/runtime/utility/coin_component.h"

namespace LoomkitRuntime {

void UtilityRuntimeTypes::Register() {
    using engine::Behaviour;
    using engine::FieldReader;
    using engine::TemplateFields;
    SoundComponent::RegisterHelperTypes();
    LocalizationComponent::RegisterHelperTypes();
    TemplateFields::Register<SoundComponent, Behaviour, LoomkitComponent>(
        "SoundComponent",
        [](FieldReader& reader, SoundComponent& c) {
            // The quoted name is separate from the member, so renaming the member leaves the name
            // given to the reader unchanged. Changing the string changes which template field is
            // asked for.
            reader.Field("m_SoundHelperTypeName", c.m_SoundHelperTypeName);
            reader.Field("m_CustomSoundHelper", c.m_CustomSoundHelper);
            reader.Field("m_SoundGroupHelperTypeName", c.m_SoundGroupHelperTypeName);
            reader.Field("m_CustomSoundGroupHelper", c.m_CustomSoundGroupHelper);
            reader.Field("m_SoundAgentHelperTypeName", c.m_SoundAgentHelperTypeName);
            reader.Field("m_CustomSoundAgentHelper", c.m_CustomSoundAgentHelper);
            reader.Field("m_InstanceRoot", c.m_InstanceRoot);
        },
        "LoomkitRuntime::SoundComponent");
    TemplateFields::Register<LocalizationComponent, Behaviour, LoomkitComponent>(
        "LocalizationComponent",
        [](FieldReader& reader, LocalizationComponent& c) {
            reader.Field("m_LocalizationHelperTypeName", c.m_LocalizationHelperTypeName);
            reader.Field("m_CustomLocalizationHelper", c.m_CustomLocalizationHelper);
        },
        "LoomkitRuntime::LocalizationComponent");
    // Unlike the sound and localization components, this one is registered without
    // LoomkitComponent in its type list.
    TemplateFields::Register<ResolutionComponent, Behaviour>(
        "ResolutionComponent",
        [](FieldReader& reader, ResolutionComponent& c) {
            reader.Field("isStartCheck", c.isStartCheck);
        },
        "LoomkitRuntime::ResolutionComponent");
    TemplateFields::Register<LocalizeText, Behaviour>(
        "LocalizeText",
        [](FieldReader& reader, LocalizeText& c) {
            reader.Field("dictionaryKey", c.dictionaryKey);
        },
        "LoomkitRuntime::LocalizeText");
    // The plain and rich text classes use the same field name, but each needs its own lambda
    // because the parameter is the concrete class.
    TemplateFields::Register<LocalizeRichText, Behaviour>(
        "LocalizeRichText",
        [](FieldReader& reader, LocalizeRichText& c) {
            reader.Field("dictionaryKey", c.dictionaryKey);
        },
        "LoomkitRuntime::LocalizeRichText");
    // No reader lambda is passed here, so this registration exposes no template fields.
    engine::TypeRegistry::Register<RoutineRunner, Behaviour>("RoutineRunner",
                                                             "LoomkitRuntime::RoutineRunner");
    // EntityLogic is listed beside Behaviour for this class alone; it too has no field reader.
    engine::TypeRegistry::Register<CoinComponent, Behaviour, EntityLogic>(
        "CoinComponent", "LoomkitRuntime::CoinComponent");
}

}  // namespace LoomkitRuntime
