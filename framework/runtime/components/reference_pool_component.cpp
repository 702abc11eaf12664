/*
 * Reads the strict check setting from the scene template and, in Start, reduces it to the single
 * on or off value that the reference pool takes. The decision depends on the setting and on
 * whether NDEBUG was defined for this build.
 */
#include "framework/runtime/components/reference_pool_component.h"

#include "engine/assets/field_reader.h"

namespace LoomkitRuntime {

namespace {

#ifdef NDEBUG
constexpr bool kDevelopmentBuild = false;
#else
constexpr bool kDevelopmentBuild = true;
#endif

}  // namespace

// The build kind is a parameter so that both outcomes can be had from one build:
// OnlyEnableWhenDevelopment gives true for a development build and false otherwise.
bool ReferencePoolComponent::StrictCheckFor(ReferenceStrictCheckType type, bool developmentBuild) {
    switch (type) {
        case ReferenceStrictCheckType::AlwaysEnable:
            return true;
        case ReferenceStrictCheckType::OnlyEnableWhenDevelopment:
            return developmentBuild;
        case ReferenceStrictCheckType::OnlyEnableInEditor:
        case ReferenceStrictCheckType::AlwaysDisable:
            return false;
    }
    // Reached only by a value outside the enum, such as a cast 7, which turns the check off.
    return false;
}

void ReferencePoolComponent::Start() {
    EnableStrictCheck(StrictCheckFor(m_EnableStrictCheck, kDevelopmentBuild));
}

void ReferencePoolComponent::ReadFields(engine::FieldReader& reader,
                                        ReferencePoolComponent& component) {
    // Maps the names used in templates to enum values; a new enumerator needs an entry here and a
    // case in StrictCheckFor.
    reader.Field(
        "m_EnableStrictCheck", component.m_EnableStrictCheck,
        {{"AlwaysEnable", ReferenceStrictCheckType::AlwaysEnable},
         {"OnlyEnableWhenDevelopment", ReferenceStrictCheckType::OnlyEnableWhenDevelopment},
         {"OnlyEnableInEditor", ReferenceStrictCheckType::OnlyEnableInEditor},
         {"AlwaysDisable", ReferenceStrictCheckType::AlwaysDisable}});
}

}  // namespace LoomkitRuntime
