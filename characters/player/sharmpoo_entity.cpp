/*
 * Places a bottle at its spawn record when shown and lets it jump to a spot given in local or
 * world space, stopping its tweens when it is hidden.
 */
#include "characters/player/sharmpoo_entity.h"

#include <utility>
#include "characters/player/spawn_record.h"

#include "engine/core/transform.h"
#include "engine/tween/tween.h"
#include "engine/tween/tweens.h"
#include "framework/core/pool/reference_pool.h"
#include "scene/spawn_data.h"

void SharmpooEntity::OnShow(const std::any& userData) {
    EntityLogic::OnShow(userData);
    if (auto* const* data = std::any_cast<SpawnData*>(&userData)) Data = *data;
    if (Data != nullptr)
        CachedTransform()->SetPositionAndRotation(Data->Transform.Position,
                                                  Data->Transform.Rotation());
}

void SharmpooEntity::OnHide(bool isShutdown, const std::any& userData) {
    engine::Tweens::Kill(CachedTransform());
    ReleaseSpawnRecord(Data);
    EntityLogic::OnHide(isShutdown, userData);
}

void SharmpooEntity::JumpToPlace(const TransformStruct& endInfo, IPickUpInterface::Space space,
                                 std::function<void()> onComplete) {
    engine::Transform& self = *CachedTransform();
    // Ends an earlier jump, so that two tweens do not pull the same bottle to different places.
    engine::Tweens::Kill(&self);
    const bool local = space == IPickUpInterface::Space::Self;
    // Jump and rotation are separate tweens of equal length, so they end together; onComplete is
    // tied to the jump alone.
    engine::Tween& jump =
        local ? engine::Tweens::LocalJump(self, endInfo.Position, kJumpPower, 1, kJumpTime)
              : engine::Tweens::Jump(self, endInfo.Position, kJumpPower, 1, kJumpTime);
    if (local)
        engine::Tweens::LocalRotate(self, endInfo.EulerAngles, kJumpTime);
    else
        engine::Tweens::Rotate(self, endInfo.EulerAngles, kJumpTime);
    // An empty function is skipped, which is how CarriedBottles::TakeFrom can pass nullptr.
    if (onComplete) jump.OnComplete(std::move(onComplete));
}

void SharmpooEntity::OnDestroy() {
    ReleaseSpawnRecord(Data);
    EntityLogic::OnDestroy();
}
