#pragma once

#include "engine/core/component.h"

namespace engine {

// A soft round shadow on the floor (at `floorHeight`) under the object.
class BlobShadow final : public Component {
public:
    bool Enabled() const { return enabled_; }
    void Enabled(bool enabled) { enabled_ = enabled; }
    float Radius() const { return radius_; }
    void Radius(float radius) { radius_ = radius; }
    float Opacity() const { return opacity_; }
    void Opacity(float opacity) { opacity_ = opacity; }
    float FloorHeight() const { return floorHeight_; }
    void FloorHeight(float height) { floorHeight_ = height; }

private:
    bool enabled_ = true;
    float radius_ = 0.5f;
    float opacity_ = 0.35f;
    float floorHeight_ = 0.0f;
};

}  // namespace engine
