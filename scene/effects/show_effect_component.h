#pragma once

#include "engine/core/behaviour.h"
#include "framework/runtime/components/component_ref.h"

namespace engine {
class FieldReader;
class GameObject;
}  // namespace engine

class TimeKeepData;
namespace LoomkitRuntime {
class EntityComponent;
}

// Put on the spot an effect plays at (a staff member's head, the trash can's mouth): plays
// the effect template as an EffectEntity there, at most once per IntervalTime seconds.
class ShowEffectComponent final : public engine::Behaviour {
public:
    static void ReadFields(engine::FieldReader& reader, ShowEffectComponent& component);
    // The effect of the ShowEffectComponent on `spot`; false when it has none.
    static bool PlayAt(engine::GameObject* spot);

    void Awake() override;
    void OnDestroy() override;
    void ShowEffectEntity();

    engine::GameObject* ShowEffect = nullptr;
    bool isSetParent = false;
    float IntervalTime = 0;

private:
    void ReleaseKeepData();

    TimeKeepData* keepData = nullptr;
    LoomkitRuntime::ComponentRef<LoomkitRuntime::EntityComponent> m_Entities;
};
