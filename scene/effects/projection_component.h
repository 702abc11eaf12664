#pragma once

#include <memory>
#include <string>

#include "engine/core/behaviour.h"

namespace engine {
class Camera;
class FieldReader;
class Projector;
class RenderTexture;
}  // namespace engine

// Projected shadows: on start, a camera on this object draws the casters' silhouettes into a
// square texture, which the object's projector throws onto the receivers below.
class ProjectionComponent final : public engine::Behaviour {
public:
    static void ReadFields(engine::FieldReader& reader, ProjectionComponent& component);

    void Start() override;

    float mProjectorSize = 23;
    int mRenderTexSize = 2048;
    int mLayerCaster = 0;          // layer mask of what casts
    int mLayerIgnoreReceiver = 0;  // layer mask of what receives no shadow
    std::string replaceshader;

    engine::Projector* Projector() const { return m_Projector; }
    engine::Camera* ShadowCamera() const { return m_Camera; }
    const std::shared_ptr<engine::RenderTexture>& ShadowTexture() const { return m_Texture; }

private:
    engine::Projector* m_Projector = nullptr;
    engine::Camera* m_Camera = nullptr;
    std::shared_ptr<engine::RenderTexture> m_Texture;
};
