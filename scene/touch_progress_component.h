#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/component.h"
#include "engine/core/object_ref.h"
#include "engine/math/vector3.h"
#include "world/const_class_value.h"

namespace engine {
class FieldReader;
}

class IPickUpInterface;
class ITouchProgressDataInterface;

// A floor spot on a trigger: while the player stands on it the ring fills towards what its
// point allows, at `speed` per second, and the point is told every frame. The spot grows a
// little while stood on when isShowScale.
class TouchProgressComponent final : public engine::Behaviour {
public:
    static constexpr float kScaleSpeed = 0.5f;
    static constexpr float kStoodOnScale = 1.1f;

    // Scene settings.
    bool isShowScale = false;
    float speed = 1.f;
    ConstClassValue::TriggerType triggerType = ConstClassValue::TriggerType::InputMoney;

    float currentProgress = 0.f;
    engine::Vector3 initScale = engine::Vector3::one();
    engine::Vector3 endScale = engine::Vector3::one();
    bool HasSendtarget = false;

    // The point that owns the spot; it sets itself when shown and takes itself back when
    // cleared.
    ITouchProgressDataInterface* SendTarget() const { return m_SendTarget; }
    void SendTarget(ITouchProgressDataInterface* target) { m_SendTarget = target; }
    // Who stands on the spot, or none.
    IPickUpInterface* PickUpTarget() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    static void ReadFields(engine::FieldReader& reader, TouchProgressComponent& component);

private:
    static IPickUpInterface* PickerOf(engine::Collider& other, engine::Component*& holder);
    void ResetScale();

    ITouchProgressDataInterface* m_SendTarget = nullptr;
    // The picker's component, so that a picker destroyed while standing reads as none.
    engine::ObjectRef<engine::Component> m_Picker;
};
