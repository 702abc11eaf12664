#pragma once

#include "engine/core/component.h"

namespace engine {

// A soft round shadow on the floor (at `floorHeight`) under the object.
class BlobShadow final : public Component {
public:
    bool Enabled() const { return m_Enabled; }
    void Enabled(bool enabled) { m_Enabled = enabled; }
    float Radius() const { return m_Radius; }
    void Radius(float radius) { m_Radius = radius; }
    float Opacity() const { return m_Opacity; }
    void Opacity(float opacity) { m_Opacity = opacity; }
    float FloorHeight() const { return m_FloorHeight; }
    void FloorHeight(float height) { m_FloorHeight = height; }

private:
    bool m_Enabled = true;
    float m_Radius = 0.5f;
    float m_Opacity = 0.35f;
    float m_FloorHeight = 0.0f;
};

}  // namespace engine
