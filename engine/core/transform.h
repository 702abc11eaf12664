#pragma once

#include "engine/core/component.h"
#include "engine/math/matrix4x4.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {

class Scene;

enum class Space { World, Self };

// Placement of a game object: local position, rotation and scale relative to the parent,
// ordered children. World values are cached and recomputed only after a change above them.
class Transform final : public Component {
public:
    Transform() = default;
    ~Transform() override = default;

    Vector3 LocalPosition() const { return m_LocalPosition; }
    void LocalPosition(Vector3 position);
    Quaternion LocalRotation() const { return m_LocalRotation; }
    void LocalRotation(Quaternion rotation);
    Vector3 LocalScale() const { return m_LocalScale; }
    void LocalScale(Vector3 scale);
    Vector3 LocalEulerAngles() const { return m_LocalRotation.EulerAngles(); }
    void LocalEulerAngles(Vector3 euler) { LocalRotation(Quaternion::Euler(euler)); }

    Vector3 Position() const { return World().localToWorld.GetPosition(); }
    void Position(Vector3 position);
    Quaternion Rotation() const { return World().rotation; }
    void Rotation(Quaternion rotation);
    Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
    void EulerAngles(Vector3 euler) { Rotation(Quaternion::Euler(euler)); }
    // World scale as the product of the scales above (exact without rotated non-uniform scale).
    Vector3 LossyScale() const;
    void SetPositionAndRotation(Vector3 position, Quaternion rotation);

    Vector3 Forward() const { return Rotation() * Vector3::forward(); }
    void Forward(Vector3 direction) { Rotation(Quaternion::LookRotation(direction)); }
    Vector3 Right() const { return Rotation() * Vector3::right(); }
    void Right(Vector3 direction) {
        Rotation(Quaternion::FromToRotation(Vector3::right(), direction));
    }
    Vector3 Up() const { return Rotation() * Vector3::up(); }
    void Up(Vector3 direction) { Rotation(Quaternion::FromToRotation(Vector3::up(), direction)); }

    // Changes whenever the world placement may have changed (this transform's or one above it),
    // so a caller can tell whether what it derived from the placement is still current.
    std::uint64_t WorldVersion() const {
        World();
        return m_WorldVersion;
    }

    const Matrix4x4& LocalToWorldMatrix() const { return World().localToWorld; }
    Matrix4x4 WorldToLocalMatrix() const { return World().localToWorld.Inverse(); }
    Vector3 TransformPoint(Vector3 point) const {
        return World().localToWorld.MultiplyPoint3x4(point);
    }
    Vector3 InverseTransformPoint(Vector3 point) const;
    Vector3 TransformDirection(Vector3 direction) const { return Rotation() * direction; }
    Vector3 InverseTransformDirection(Vector3 direction) const;
    Vector3 TransformVector(Vector3 vector) const {
        return World().localToWorld.MultiplyVector(vector);
    }
    Vector3 InverseTransformVector(Vector3 vector) const;

    void Translate(Vector3 translation, Space relativeTo = Space::Self);
    void Rotate(Vector3 eulers, Space relativeTo = Space::Self);
    void Rotate(Vector3 axis, float angle, Space relativeTo = Space::Self);
    void RotateAround(Vector3 point, Vector3 axis, float angle);
    void LookAt(const Transform& target, Vector3 worldUp = Vector3::up());
    void LookAt(Vector3 worldPosition, Vector3 worldUp = Vector3::up());

    Transform* Parent() const { return m_Parent; }
    // Changes whenever any transform changes parent, so a caller can tell whether what it found
    // walking up the hierarchy still holds.
    static std::uint64_t HierarchyVersion() { return s_HierarchyVersion; }
    // Same as SetParent(parent, true).
    void Parent(Transform* parent) { SetParent(parent, true); }
    // Moves under parent (nullptr: a root of the scene), keeping the world placement when
    // worldPositionStays, else keeping the local values. Parenting under oneself or a
    // descendant is refused with an error.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* Root();
    int ChildCount() const { return static_cast<int>(m_Children.size()); }
    // The child at index, or nullptr (with an error) when out of range.
    Transform* GetChild(int index) const;
    // Child by slash path relative to this transform ("a/b/c"); nullptr when missing.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform* parent) const;
    void DetachChildren();

    int SiblingIndex() const;
    int GetSiblingIndex() const { return SiblingIndex(); }
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    const std::vector<Transform*>& Children() const { return m_Children; }

private:
    friend class GameObject;
    friend class Scene;
    friend class ObjectClonerTree;
    friend class ObjectDestroyer;

    struct WorldCache {
        Matrix4x4 localToWorld;
        Quaternion rotation;
    };

    const WorldCache& World() const {
        if (m_Dirty) Recompute();
        return m_World;
    }
    void Recompute() const;
    void MarkDirty();
    std::vector<Transform*>& Siblings() const;
    Scene* OwnerScene() const;

    Vector3 m_LocalPosition;
    Quaternion m_LocalRotation;
    Vector3 m_LocalScale = Vector3::one();
    Transform* m_Parent = nullptr;
    std::vector<Transform*> m_Children;
    mutable WorldCache m_World;
    mutable bool m_Dirty = true;
    mutable std::uint64_t m_WorldVersion = 0;
    static inline std::uint64_t s_HierarchyVersion = 0;
};

}  // namespace engine
