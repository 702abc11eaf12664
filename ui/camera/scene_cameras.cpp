#include "ui/camera/scene_cameras.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/virtual_camera.h"
#include "ui/ui_panel_builder.h"

void SceneCameras::Awake() {
    engine::Transform* root = GetGameObject()->GetTransform();
    engine::GameObject* main = engine::GameObject::Create("Main Camera", root);
    main->Tag("MainCamera");
    auto* camera = main->AddComponent<engine::Camera>();
    camera->Orthographic(true);
    camera->BackgroundColor(engine::Color(0.96f, 0.94f, 0.90f, 1.f));
    camera->CullingMask(~(1 << UiPanelBuilder::kUiLayer));
    camera->NearClipPlane(0.1f);
    camera->FarClipPlane(400.f);

    // The camera module puts the point it follows ("Follow") on the player when it loads.
    engine::GameObject* rig = engine::GameObject::Create("Virtual Camera", root);
    auto* virtualCamera = rig->AddComponent<engine::VirtualCamera>();
    // Far enough back that the whole salon (characters are 10 tall) stays between the clip planes.
    virtualCamera->FollowOffset({0.f, 100.f, -84.f});
    rig->GetTransform()->Position(virtualCamera->FollowOffset());
    virtualCamera->OrthographicSize(36.f);
    virtualCamera->Apply(*camera);
}
