#include "app/game_start.h"

#include "app/app_types.h"
#include "engine/assets/resources.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"

engine::GameObject* GameStart::BuildStartScene() {
    AppTypes::Register();
    engine::GameObject* startScene =
        engine::Object::Instantiate(engine::Resources::LoadTemplate("Templates/StartScene"));
    engine::Object::Instantiate(engine::Resources::LoadTemplate("Templates/KivSDKBundle"));
    return startScene;
}
