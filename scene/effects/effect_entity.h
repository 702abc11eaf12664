#pragma once

#include "framework/runtime/components/component_ref.h"
#include "framework/runtime/entity/entity_logic.h"

namespace engine {
class ParticleSystem;
}

class EffectData;
namespace LoomkitRuntime {
class EntityComponent;
}

// A one-shot particle effect placed in the world: shown with an EffectData, it plays its
// particle system and hides itself once the particles are gone (or its object was turned off).
class EffectEntity final : public LoomkitRuntime::EntityLogic {
public:
    void OnInit(const std::any& userData) override;
    void OnShow(const std::any& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    void OnHide(bool isShutdown, const std::any& userData) override;
    void OnDestroy() override;

    engine::ParticleSystem* ParticleSystem() const { return m_ParticleSystem; }
    bool isStop = false;

private:
    void ReleaseData();

    engine::ParticleSystem* m_ParticleSystem = nullptr;
    EffectData* m_EffectData = nullptr;
    LoomkitRuntime::ComponentRef<LoomkitRuntime::EntityComponent> m_Entities;
};
