/*
 * Maps an index to one of the object's child transforms, with the object itself optionally taking
 * index 0.
 */
#include "scene/random_point_component.h"

#include "engine/assets/field_reader.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"

int RandomPointComponent::Count() const {
    return GetTransform()->ChildCount() + (InCludeSelf ? 1 : 0);
}

engine::Transform* RandomPointComponent::Item(int idx) const {
    engine::Transform* self = GetTransform();
    const int children = self->ChildCount();
    int child = idx;
    if (InCludeSelf) {
        if (idx == 0 || (children == 0 && IsLoop)) return self;
        child = idx - 1;
    }
    if (children == 0 || child < 0) return nullptr;
    // Only children repeat: with the object included and 3 children, index 4 becomes child 3,
    // which wraps to 0, the first child.
    if (IsLoop) child %= children;
    return child < children ? self->GetChild(child) : nullptr;
}

// With no points at all, Item gives nullptr whatever is drawn.
engine::Transform* RandomPointComponent::RandomNode() const {
    return Item(engine::Random::Range(0, Count()));
}

void RandomPointComponent::ReadFields(engine::FieldReader& reader, RandomPointComponent& points) {
    reader.Field("InCludeSelf", points.InCludeSelf);
    reader.Field("IsLoop", points.IsLoop);
}
