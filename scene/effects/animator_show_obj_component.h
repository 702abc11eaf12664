#pragma once

#include <string_view>
#include <vector>

#include "engine/core/behaviour.h"
#include "scene/effects/animator_show_info.h"

namespace engine {
class FieldReader;
class ReferenceVisitor;
}  // namespace engine

// On an animator's object: the objects its states show and hide, by the key the state's
// ShowObjAnimationState carries. In a template the entries are parallel lists: "keys" and,
// for each list of AnimatorShowInfo, one list of references per key.
class AnimatorShowObjComponent final : public engine::Behaviour {
public:
    static void ReadFields(engine::FieldReader& reader, AnimatorShowObjComponent& component);

    // The state of `key` was entered (or the transition into it ended) / left.
    void OnEnterState(std::string_view key);
    void OnLeaveState(std::string_view key);
    // A clone's lists point at the clone's own objects.
    void VisitReferences(engine::ReferenceVisitor& visitor) override;

    std::vector<AnimatorShowInfo> AnimatorShowInfoList;
};
