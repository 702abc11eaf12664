/*
 * Keeps the transform hierarchy and turns local placement into world placement on demand. Local
 * values are the source of truth: setters store them and mark the subtree dirty, and the next
 * world read recomputes, going up through the parents first. World setters convert into the
 * parent's space and end in the local setters. SetParent relinks the sibling lists, which are the
 * parent's children or, for a root, the scene's roots.
 */
#include "engine/core/transform.h"

#include "engine/core/game_object.h"
#include "engine/core/logger.h"
#include "engine/core/scene.h"

#include <algorithm>

namespace engine {

void Transform::Recompute() const {
    const Matrix4x4 local = Matrix4x4::TRS(m_LocalPosition, m_LocalRotation, m_LocalScale);
    if (m_Parent != nullptr) {
        // World() brings the parent up to date first, so a clean transform never sits under a
        // dirty one; MarkDirty relies on this when it stops early.
        const WorldCache& parent = m_Parent->World();
        m_World.localToWorld = Matrix4x4::MultiplyAffine(parent.localToWorld, local);
        m_World.rotation = parent.rotation * m_LocalRotation;
    } else {
        m_World.localToWorld = local;
        m_World.rotation = m_LocalRotation;
    }
    m_Dirty = false;
    // One counter serves all transforms, so a version number is not repeated, even between two
    // different transforms.
    static std::uint64_t s_Recomputes = 0;
    m_WorldVersion = ++s_Recomputes;
}

// A dirty transform always has dirty descendants, so marking can stop at the first dirty one.
void Transform::MarkDirty() {
    if (m_Dirty) return;
    m_Dirty = true;
    for (Transform* child : m_Children) child->MarkDirty();
}

void Transform::LocalPosition(Vector3 position) {
    m_LocalPosition = position;
    MarkDirty();
}

void Transform::LocalRotation(Quaternion rotation) {
    m_LocalRotation = Quaternion::Normalize(rotation);
    MarkDirty();
}

void Transform::LocalScale(Vector3 scale) {
    m_LocalScale = scale;
    MarkDirty();
}

void Transform::Position(Vector3 position) {
    LocalPosition(m_Parent ? m_Parent->InverseTransformPoint(position) : position);
}

void Transform::Rotation(Quaternion rotation) {
    // Undoes the parent's rotation on the left, as Recompute multiplies the parent's in on that
    // side.
    LocalRotation(m_Parent ? Quaternion::Inverse(m_Parent->Rotation()) * rotation : rotation);
}

Vector3 Transform::LossyScale() const {
    Vector3 scale = m_LocalScale;
    for (const Transform* t = m_Parent; t != nullptr; t = t->m_Parent)
        scale = Vector3::Scale(scale, t->m_LocalScale);
    return scale;
}

void Transform::SetPositionAndRotation(Vector3 position, Quaternion rotation) {
    Position(position);
    Rotation(rotation);
}

Vector3 Transform::InverseTransformPoint(Vector3 point) const {
    return World().localToWorld.Inverse().MultiplyPoint3x4(point);
}

Vector3 Transform::InverseTransformDirection(Vector3 direction) const {
    // Uses the rotation alone and so ignores scale, whereas InverseTransformVector undoes scale as
    // well.
    return Quaternion::Inverse(Rotation()) * direction;
}

Vector3 Transform::InverseTransformVector(Vector3 vector) const {
    return World().localToWorld.Inverse().MultiplyVector(vector);
}

void Transform::Translate(Vector3 translation, Space relativeTo) {
    Position(Position() +
             (relativeTo == Space::Self ? TransformDirection(translation) : translation));
}

void Transform::Rotate(Vector3 eulers, Space relativeTo) {
    const Quaternion turn = Quaternion::Euler(eulers);
    // A turn multiplied on the right acts about the transform's own axes; on the left of the world
    // rotation it acts about the world's axes.
    if (relativeTo == Space::Self)
        LocalRotation(m_LocalRotation * turn);
    else
        Rotation(turn * Rotation());
}

void Transform::Rotate(Vector3 axis, float angle, Space relativeTo) {
    if (relativeTo == Space::Self)
        LocalRotation(m_LocalRotation * Quaternion::AngleAxis(angle, axis));
    else
        Rotation(Quaternion::AngleAxis(angle, axis) * Rotation());
}

void Transform::RotateAround(Vector3 point, Vector3 axis, float angle) {
    const Quaternion turn = Quaternion::AngleAxis(angle, axis);
    // Moving leaves the rotation alone, so the next line still reads the old one.
    Position(point + turn * (Position() - point));
    Rotation(turn * Rotation());
}

void Transform::LookAt(const Transform& target, Vector3 worldUp) {
    LookAt(target.Position(), worldUp);
}

void Transform::LookAt(Vector3 worldPosition, Vector3 worldUp) {
    const Vector3 direction = worldPosition - Position();
    // Closer than about a millionth of a unit there is no usable direction, so the rotation stays
    // as it is.
    if (direction.SqrMagnitude() < 1e-12f) return;
    Rotation(Quaternion::LookRotation(direction, worldUp));
}

Scene* Transform::OwnerScene() const { return GetGameObject()->GetScene(); }

std::vector<Transform*>& Transform::Siblings() const {
    return m_Parent ? m_Parent->m_Children : OwnerScene()->m_Roots;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == m_Parent) return;
    if (parent == this || (parent != nullptr && parent->IsChildOf(this))) {
        Logger::Error("Cannot parent '" + Name() + "' under '" + parent->Name() +
                      "': it would become its own ancestor");
        return;
    }
    ++s_HierarchyVersion;
    // World values must be read before the relinking below, which changes what they are computed
    // from.
    const Vector3 position = Position();
    const Quaternion rotation = Rotation();
    const Vector3 lossy = LossyScale();

    auto& oldSiblings = Siblings();
    // Siblings() follows m_Parent, so the old list has to be fetched and cleaned before m_Parent
    // changes.
    oldSiblings.erase(std::find(oldSiblings.begin(), oldSiblings.end(), this));
    m_Parent = parent;
    GameObject* owner = GetGameObject();
    if (parent != nullptr && parent->OwnerScene() != owner->GetScene())
        owner->MoveTreeToScene(parent->OwnerScene());
    Siblings().push_back(this);
    MarkDirty();

    if (worldPositionStays) {
        const Vector3 parentScale = parent ? parent->LossyScale() : Vector3::one();
        // A lossy scale of 1 under a parent of scale 4 becomes 0.25. On an axis where the parent's
        // scale is 0, the world value is kept as the local one, avoiding a division by zero.
        auto divide = [](float a, float b) { return b != 0.0f ? a / b : a; };
        m_LocalScale = {divide(lossy.x, parentScale.x), divide(lossy.y, parentScale.y),
                        divide(lossy.z, parentScale.z)};
        Rotation(rotation);
        Position(position);
    }
    owner->UpdateActiveInHierarchy();
}

Transform* Transform::Root() {
    Transform* t = this;
    while (t->m_Parent != nullptr) t = t->m_Parent;
    return t;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= ChildCount()) {
        Logger::Error("Transform child out of bounds: '" + Name() + "' has " +
                      std::to_string(ChildCount()) + " children, asked for index " +
                      std::to_string(index));
        return nullptr;
    }
    return m_Children[static_cast<std::size_t>(index)];
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    // For "a/b" the first turn takes "a" and leaves "b"; the second finds no slash and empties the
    // path. Empty parts are skipped, so "a//b" works too and an empty path returns this transform.
    // The first child with a matching name wins, with no return to later ones of the same name.
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (part.empty()) continue;
        const Transform* next = nullptr;
        for (const Transform* child : current->m_Children) {
            if (child->Name() == part) {
                next = child;
                break;
            }
        }
        if (next == nullptr) return nullptr;
        current = next;
    }
    return const_cast<Transform*>(current);
}

// Starts at this transform, so it counts as its own child; SetParent uses the walk to refuse
// cycles.
bool Transform::IsChildOf(const Transform* parent) const {
    for (const Transform* t = this; t != nullptr; t = t->m_Parent)
        if (t == parent) return true;
    return false;
}

// SetParent removes the child from m_Children, which ends the loop. Taking the last one first
// makes children a, b, c join the roots as c, b, a.
void Transform::DetachChildren() {
    while (!m_Children.empty()) m_Children.back()->SetParent(nullptr, true);
}

int Transform::SiblingIndex() const {
    const auto& siblings = Siblings();
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    auto& siblings = Siblings();
    const int count = static_cast<int>(siblings.size());
    index = std::clamp(index, 0, count - 1);
    const int current = SiblingIndex();
    if (current == index) return;
    // The index is the final position, counted after the removal: moving a to 2 in a, b, c, d
    // leaves b, c, d and then gives b, c, a, d.
    siblings.erase(siblings.begin() + current);
    siblings.insert(siblings.begin() + index, this);
}

void Transform::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(Siblings().size()) - 1); }

}  // namespace engine
