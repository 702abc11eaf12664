/*
 * Turns contacts with a trigger into progress that grows over time. OnTriggerEnter stores the
 * component that carries the picker, Update moves currentProgress and hands it to the send target
 * together with that picker, and OnTriggerExit or OnDisable lets the picker go. The scale runs
 * beside this: the trigger methods set endScale and Update moves the transform towards it. Awake
 * has to come before OnEnable, because ResetScale writes back the initScale taken there.
 */
#include "scene/touch_progress_component.h"

#include "engine/assets/field_reader.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/physics/collider.h"
#include "engine/time/time.h"
#include "scene/i_pick_up_interface.h"
#include "scene/i_touch_progress_data_interface.h"

void TouchProgressComponent::Awake() { initScale = GetTransform()->LocalScale(); }

void TouchProgressComponent::OnEnable() { ResetScale(); }

void TouchProgressComponent::OnDisable() {
    ResetScale();
    m_Picker.Reset();
}

void TouchProgressComponent::ResetScale() {
    GetTransform()->LocalScale(initScale);
    endScale = initScale;
}

// A dynamic_cast of null gives null, so an empty reference and a destroyed picker both come out as
// no target.
IPickUpInterface* TouchProgressComponent::PickUpTarget() const {
    return dynamic_cast<IPickUpInterface*>(m_Picker.Get());
}

// Takes the first component that casts to the interface and also returns it as a Component through
// holder, the type m_Picker can keep a reference to.
IPickUpInterface* TouchProgressComponent::PickerOf(engine::Collider& other,
                                                   engine::Component*& holder) {
    holder = nullptr;
    engine::GameObject* object = other.GetGameObject();
    if (object == nullptr) return nullptr;
    for (const auto& component : object->Components()) {
        if (auto* picker = dynamic_cast<IPickUpInterface*>(component.get())) {
            holder = component.get();
            return picker;
        }
    }
    return nullptr;
}

void TouchProgressComponent::OnTriggerEnter(engine::Collider& other) {
    // The first picker keeps the spot: while one is stored, further contacts end here without
    // OnEnter.
    if (PickUpTarget() != nullptr || m_SendTarget == nullptr) return;
    engine::Component* holder = nullptr;
    if (PickerOf(other, holder) != nullptr) {
        m_Picker.Reset(holder);
        endScale = initScale * kStoodOnScale;
    }
    m_SendTarget->OnEnter();
}

void TouchProgressComponent::OnTriggerExit(engine::Collider& other) {
    engine::Component* holder = nullptr;
    IPickUpInterface* leaving = PickerOf(other, holder);
    // The null test matters: with nobody stored, a collider without a picker would otherwise
    // compare equal, null to null.
    if (leaving != nullptr && leaving == PickUpTarget()) {
        m_Picker.Reset();
        endScale = initScale;
    }
    if (m_SendTarget != nullptr) m_SendTarget->OnExit();
}

void TouchProgressComponent::Update() {
    HasSendtarget = m_SendTarget != nullptr;
    const float dt = engine::Time::DeltaTime();
    if (isShowScale) {
        engine::Transform* self = GetTransform();
        self->LocalScale(
            engine::Vector3::MoveTowards(self->LocalScale(), endScale, kScaleSpeed * dt));
    }
    IPickUpInterface* picker = PickUpTarget();
    // Progress is held, not reset, while nobody stands here or the point refuses value.
    if (m_SendTarget == nullptr || picker == nullptr || !m_SendTarget->CanAddValue()) return;
    // With speed 0.5 and a maximum of 1, filling from 0 takes two seconds whatever the frame
    // length.
    currentProgress =
        engine::Mathf::MoveTowards(currentProgress, m_SendTarget->GetMaxProgress(), speed * dt);
    m_SendTarget->RefreshProgress(currentProgress, picker);
}

void TouchProgressComponent::ReadFields(engine::FieldReader& reader,
                                        TouchProgressComponent& component) {
    reader.Field("isShowScale", component.isShowScale);
    reader.Field("speed", component.speed);
    reader.Field("triggerType", component.triggerType,
                 {{"InputMoney", ConstClassValue::TriggerType::InputMoney},
                  {"GetMoney", ConstClassValue::TriggerType::GetMoney}});
}
