/*
 * Writes a template as JSON into a scratch folder and checks that loading it yields game objects
 * with the named components and their field values. Component types are registered first, then the
 * resource root is pointed at the folder so that the path Templates/Services resolves to the file
 * written there. The root, the loaded templates and the destroy queue are reached through static
 * calls and outlive the test body, so its end unloads, restores and clears them.
 */
#include "framework/runtime/utility/utility_runtime_types.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/assets/resources.h"
#include "engine/core/destroy_queue.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "framework/runtime/components/resolution_component.h"
#include "framework/runtime/localization/localize_text.h"
#include "framework/runtime/sound/sound_component.h"
#include "support/scratch_folder.h"

TEST(UtilityRuntimeTypes, TemplatesCarryTheComponentsAndTheirFields) {
    LoomkitRuntime::UtilityRuntimeTypes::Register();
    ScratchFolder folder("utility-templates");
    std::filesystem::create_directories(folder.Path() / "Templates");
    ScratchFolder::Write(folder.File("Templates/Services.json"), R"({
      "name": "Services",
      "components": [
        {"type": "SoundComponent", "fields": {"m_SoundAgentHelperTypeName": "Custom::AgentHelper",
                                               "m_InstanceRoot": {"ref": "Instances"}}},
        {"type": "ResolutionComponent", "fields": {"isStartCheck": true}}
      ],
      "children": [
        {"name": "Instances"},
        {"name": "Label", "components": [{"type": "LocalizeText", "fields": {"dictionaryKey": "MaxLevel"}}]}
      ]})");
    // Kept so that later tests get back the root they started with.
    const std::string root = engine::Resources::Root();
    engine::Resources::SetRoot(folder.Path().string());
    auto scene = std::make_unique<engine::Scene>("Test");
    {
        const engine::GameObject* services = engine::Resources::LoadTemplate("Templates/Services");
        ASSERT_NE(services, nullptr);
        auto* sound = services->GetComponent<LoomkitRuntime::SoundComponent>();
        ASSERT_NE(sound, nullptr);
        EXPECT_EQ(sound->m_SoundAgentHelperTypeName, "Custom::AgentHelper");
        // A ref field is written as a name: "Instances" ends up as the transform of the child
        // object with that name.
        EXPECT_EQ(sound->m_InstanceRoot, services->GetTransform()->Find("Instances"));
        EXPECT_TRUE(services->GetComponent<LoomkitRuntime::ResolutionComponent>()->isStartCheck);
        EXPECT_EQ(
            services->GetComponentInChildren<LoomkitRuntime::LocalizeText>(true)->dictionaryKey,
            "MaxLevel");
    }
    engine::Resources::UnloadAll();
    engine::Resources::SetRoot(root);
    scene.reset();
    engine::DestroyQueue::Clear();
}
