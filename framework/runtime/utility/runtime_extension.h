#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/logger.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/ui/image.h"

namespace LoomkitRuntime {

// Helpers for scene objects, transforms and lists.
class RuntimeExtension {
public:
    template <class T>
    static T* GetOrAddComponent(engine::GameObject* object) {
        return object->GetOrAddComponent<T>();
    }

    // The T on the child at the slash path below the transform; a missing child gives
    // nullptr and, when showErrmessage, an error line.
    template <class T>
    static T* FindComponent(const engine::Transform* transform, const std::string& path,
                            bool showErrmessage = true) {
        engine::Transform* child = FindChild(transform, path, showErrmessage);
        return child ? child->GetGameObject()->GetComponent<T>() : nullptr;
    }

    // As FindComponent (always reporting a missing child), adding T when the child lacks it.
    template <class T>
    static T* FindAndSetComponent(const engine::Transform* transform, const std::string& path) {
        engine::Transform* child = FindChild(transform, path, true);
        return child ? child->GetGameObject()->GetOrAddComponent<T>() : nullptr;
    }

    // A uniformly chosen element; a missing or empty list logs an error and gives T's default.
    template <class T>
    static T RandomList(const std::vector<T>* list) {
        if (!list) {
            engine::Logger::Error("randomList is null");
            return T{};
        }
        return RandomList(std::span<const T>(*list));
    }
    template <class T>
    static T RandomList(std::span<const T> list) {
        if (list.empty()) {
            engine::Logger::Error("randomList Count is zero");
            return T{};
        }
        return list[static_cast<std::size_t>(
            engine::Random::Range(0, static_cast<int>(list.size())))];
    }
    template <class T>
    static T RandomList(const std::vector<T>& list) {
        return RandomList(std::span<const T>(list));
    }

    static void SetLocalPositionX(engine::Transform* t, float value) {
        Set(t, Part::LocalPosition, 0, value, false);
    }
    static void SetLocalPositionY(engine::Transform* t, float value) {
        Set(t, Part::LocalPosition, 1, value, false);
    }
    static void SetLocalPositionZ(engine::Transform* t, float value) {
        Set(t, Part::LocalPosition, 2, value, false);
    }
    static void SetPositionX(engine::Transform* t, float value) {
        Set(t, Part::Position, 0, value, false);
    }
    static void SetPositionY(engine::Transform* t, float value) {
        Set(t, Part::Position, 1, value, false);
    }
    static void SetPositionZ(engine::Transform* t, float value) {
        Set(t, Part::Position, 2, value, false);
    }
    static void SetLocalScaleX(engine::Transform* t, float value) {
        Set(t, Part::LocalScale, 0, value, false);
    }
    static void SetLocalScaleY(engine::Transform* t, float value) {
        Set(t, Part::LocalScale, 1, value, false);
    }
    static void SetLocalScaleZ(engine::Transform* t, float value) {
        Set(t, Part::LocalScale, 2, value, false);
    }
    static void AddLocalPositionX(engine::Transform* t, float value) {
        Set(t, Part::LocalPosition, 0, value, true);
    }
    static void AddLocalPositionY(engine::Transform* t, float value) {
        Set(t, Part::LocalPosition, 1, value, true);
    }
    static void AddLocalPositionZ(engine::Transform* t, float value) {
        Set(t, Part::LocalPosition, 2, value, true);
    }
    static void AddPositionX(engine::Transform* t, float value) {
        Set(t, Part::Position, 0, value, true);
    }
    static void AddPositionY(engine::Transform* t, float value) {
        Set(t, Part::Position, 1, value, true);
    }
    static void AddPositionZ(engine::Transform* t, float value) {
        Set(t, Part::Position, 2, value, true);
    }
    static void AddLocalScaleX(engine::Transform* t, float value) {
        Set(t, Part::LocalScale, 0, value, true);
    }
    static void AddLocalScaleY(engine::Transform* t, float value) {
        Set(t, Part::LocalScale, 1, value, true);
    }
    static void AddLocalScaleZ(engine::Transform* t, float value) {
        Set(t, Part::LocalScale, 2, value, true);
    }

    // The rotation that points the object's selfDirection axis at the target (identity when
    // the target is where the object is).
    static engine::Quaternion GetLookTarget(engine::Vector3 selfPos, engine::Vector3 targetPos,
                                            engine::Vector3 selfDirection, engine::Vector3 upwards);
    static engine::Quaternion GetLookTarget(engine::Vector3 selfPos, engine::Vector3 targetPos);
    static engine::Quaternion GetLookTarget(
        const engine::Transform* self, engine::Vector3 targetPos,
        engine::Vector3 selfDirection = engine::Vector3::forward(),
        engine::Vector3 upwards = engine::Vector3::up());
    static engine::Quaternion GetLookTarget(
        const engine::Transform* self, const engine::Transform* target,
        engine::Vector3 selfDirection = engine::Vector3::forward(),
        engine::Vector3 upwards = engine::Vector3::up());

    // The sprite of the first SpriteConfig row with this ImageName; no row logs an error and
    // leaves the image as it is (as does a sprite file that cannot be read).
    static void SetImage(engine::Image* image, const std::string& imageName);

    // Whether the object lives in a loaded scene (its scene has a name), as opposed to a template.
    static bool InScene(const engine::GameObject* object);

private:
    enum class Part { LocalPosition, Position, LocalScale };

    static engine::Transform* FindChild(const engine::Transform* transform, const std::string& path,
                                        bool report);
    static void Set(engine::Transform* transform, Part part, int axis, float value, bool add);
};

}  // namespace LoomkitRuntime
