/*
 * Stateless helpers for transforms, images and scene objects. The look-rotation overloads all
 * reduce to the one that takes two positions, a facing axis and an up vector. Child lookup, image
 * setting and the scene test accept null pointers, while the axis setter and the transform look
 * overloads dereference theirs unchecked.
 */
#include "framework/runtime/utility/runtime_extension.h"

#include "engine/assets/asset_path.h"
#include "engine/assets/resources.h"
#include "engine/core/scene.h"
#include "engine/math/mathf.h"
#include "engine/render/sprite.h"
#include "framework/core/base/loomkit_entry.h"
#include "framework/core/table/i_data_table_manager.h"
#include "framework/core/table/sprite_config_info.h"
#include "framework/runtime/components/log.h"

namespace LoomkitRuntime {

namespace {

// Returns a reference into v, so the caller can change the component in place. An axis other than
// 0 or 1 means z.
float& Axis(engine::Vector3& v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; }

// Gives the turn that brings the object's own facing axis onto forward. For up, 90 degrees about
// the right axis carries (0, 1, 0) to (0, 0, 1). Forward itself needs no turn, and a direction off
// the six axes also gets identity.
engine::Quaternion TurnFor(engine::Vector3 selfDirection) {
    using engine::Quaternion;
    using engine::Vector3;
    if (selfDirection == Vector3::back()) return Quaternion::AngleAxis(180, Vector3::up());
    if (selfDirection == Vector3::up()) return Quaternion::AngleAxis(90, Vector3::right());
    if (selfDirection == Vector3::down()) return Quaternion::AngleAxis(-90, Vector3::right());
    if (selfDirection == Vector3::left()) return Quaternion::AngleAxis(90, Vector3::up());
    if (selfDirection == Vector3::right()) return Quaternion::AngleAxis(-90, Vector3::up());
    return Quaternion::identity();
}

}  // namespace

engine::Transform* RuntimeExtension::FindChild(const engine::Transform* transform,
                                               const std::string& path, bool report) {
    // A null transform is treated like a path that is not found: null comes back, with an error
    // logged if report is set.
    engine::Transform* child = transform ? transform->Find(path) : nullptr;
    if (!child && report) engine::Logger::Error("path:" + path + " is not find Transform");
    return child;
}

void RuntimeExtension::Set(engine::Transform* transform, Part part, int axis, float value,
                           bool add) {
    // Works on a copy of the whole vector, so the changed copy has to go back through the setter
    // of the same part. Adding 0.5 on axis 1 to a local scale of (1, 2, 3) writes (1, 2.5, 3).
    engine::Vector3 v = part == Part::LocalPosition ? transform->LocalPosition()
                        : part == Part::Position    ? transform->Position()
                                                    : transform->LocalScale();
    float& component = Axis(v, axis);
    component = add ? component + value : value;
    switch (part) {
        case Part::LocalPosition:
            transform->LocalPosition(v);
            break;
        case Part::Position:
            transform->Position(v);
            break;
        case Part::LocalScale:
            transform->LocalScale(v);
            break;
    }
}

engine::Quaternion RuntimeExtension::GetLookTarget(engine::Vector3 selfPos,
                                                   engine::Vector3 targetPos,
                                                   engine::Vector3 selfDirection,
                                                   engine::Vector3 upwards) {
    const engine::Vector3 direction = targetPos - selfPos;
    const bool approximatelyZero = engine::Mathf::Approximately(direction.x, 0) &&
                                   engine::Mathf::Approximately(direction.y, 0) &&
                                   engine::Mathf::Approximately(direction.z, 0);
    // Two points that coincide, or nearly so, give no direction to look along, so the result is
    // identity and selfDirection plays no part.
    if (approximatelyZero || (direction.x == 0 && direction.y == 0 && direction.z == 0))
        return engine::Quaternion::identity();
    // The right-hand turn applies first: it brings selfDirection onto forward, and LookRotation
    // then points forward at the target.
    return engine::Quaternion::LookRotation(direction, upwards) * TurnFor(selfDirection);
}

engine::Quaternion RuntimeExtension::GetLookTarget(engine::Vector3 selfPos,
                                                   engine::Vector3 targetPos) {
    // With forward as the facing axis the correcting turn is identity, leaving the plain look
    // rotation.
    return GetLookTarget(selfPos, targetPos, engine::Vector3::forward(), engine::Vector3::up());
}

engine::Quaternion RuntimeExtension::GetLookTarget(const engine::Transform* self,
                                                   engine::Vector3 targetPos,
                                                   engine::Vector3 selfDirection,
                                                   engine::Vector3 upwards) {
    return GetLookTarget(self->Position(), targetPos, selfDirection, upwards);
}

engine::Quaternion RuntimeExtension::GetLookTarget(const engine::Transform* self,
                                                   const engine::Transform* target,
                                                   engine::Vector3 selfDirection,
                                                   engine::Vector3 upwards) {
    return GetLookTarget(self->Position(), target->Position(), selfDirection, upwards);
}

void RuntimeExtension::SetImage(engine::Image* image, const std::string& imageName) {
    auto* tables = Loomkit::LoomkitEntry::FindModule<Loomkit::IDataTableManager>();
    const auto* table = tables ? tables->GetDataTable<Loomkit::SpriteConfigInfo>() : nullptr;
    // A missing table manager, a missing table and an unknown name all end as a null row, and so
    // in the same error.
    const Loomkit::SpriteConfigInfo* row =
        table ? table->GetDataRow(
                    [&](const Loomkit::SpriteConfigInfo& r) { return r.ImageName == imageName; })
              : nullptr;
    if (!row) {
        Log::Error("imageName:" + imageName + " is not find in SpriteConfigInfo");
        return;
    }
    // Tested after the lookup, so a wrong image name is logged even when there is no image to set.
    if (!image) return;
    const std::string file =
        engine::AssetPath::Under(engine::Resources::Root(), row->ImageSprite + ".png").string();
    // If the sprite does not load, the image keeps the one it has.
    if (auto sprite = engine::Sprite::Load(file)) image->SetSprite(std::move(sprite));
}

bool RuntimeExtension::InScene(const engine::GameObject* object) {
    // A scene without a name does not count as loaded. Helper::CreateHelper relies on this to
    // choose between using a custom helper directly and cloning it.
    return object && object->GetScene() && !object->GetScene()->Name().empty();
}

}  // namespace LoomkitRuntime
