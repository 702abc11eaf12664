#pragma once

#include <vector>

#include "framework/core/pool/reference_pool.h"
#include "framework/runtime/components/loomkit_component.h"
#include "framework/runtime/components/reference_strict_check_type.h"

namespace engine {
class FieldReader;
}

namespace LoomkitRuntime {

// Sets the reference pool's strict check in the first frame from the scene setting:
// always; only in a development (debug) build; only in the editor (there is none, so
// never); or never.
class ReferencePoolComponent final : public LoomkitComponent {
public:
    void Start() override;

    ReferenceStrictCheckType StrictCheckType() const { return m_EnableStrictCheck; }
    void StrictCheckType(ReferenceStrictCheckType type) { m_EnableStrictCheck = type; }
    bool EnableStrictCheck() const { return Loomkit::ReferencePool::EnableStrictCheck(); }
    void EnableStrictCheck(bool value) { Loomkit::ReferencePool::EnableStrictCheck(value); }
    int Count() const { return Loomkit::ReferencePool::Count(); }
    std::vector<Loomkit::ReferencePoolInfo> GetAllReferencePoolInfos() const {
        return Loomkit::ReferencePool::GetAllReferencePoolInfos();
    }

    static bool StrictCheckFor(ReferenceStrictCheckType type, bool developmentBuild);
    static void ReadFields(engine::FieldReader& reader, ReferencePoolComponent& component);

private:
    ReferenceStrictCheckType m_EnableStrictCheck = ReferenceStrictCheckType::AlwaysEnable;
};

}  // namespace LoomkitRuntime
