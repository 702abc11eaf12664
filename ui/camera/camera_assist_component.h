#pragma once

#include <memory>

#include "engine/math/color.h"
#include "framework/runtime/components/loomkit_component.h"

namespace engine {
class FieldReader;
}
class ControlCameraInfo;

// The framework's drag-to-pan camera helper. The salon gives its controller no target, so
// it only keeps its own yaw in line with the main camera.
class CameraAssistComponent final : public LoomkitRuntime::LoomkitComponent {
public:
    CameraAssistComponent();
    CameraAssistComponent(const CameraAssistComponent& other);
    ~CameraAssistComponent() override;

    bool ShowCameraLine = true;
    engine::Color CameraAssistLineColor{0.f, 1.f, 0.f, 1.f};

    ControlCameraInfo* Controller() const { return m_ControlCameraInfo.get(); }

    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;
    static void ReadFields(engine::FieldReader& reader, CameraAssistComponent& component);

private:
    std::unique_ptr<ControlCameraInfo> m_ControlCameraInfo;
};
