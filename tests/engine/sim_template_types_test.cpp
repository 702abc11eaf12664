/*
 * Checks that templates written as JSON can carry the simulation components and that their fields
 * reach the instantiated objects. The fixture registers the component types and points the
 * resource root at a temporary folder, Write puts files there, and each test then loads them by
 * path without the extension. One test follows a full template with a child through to its
 * instance; the other checks the error for a controller that doesn't exist.
 */
#include "engine/sim/sim_template_types.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/animation/animator.h"
#include "engine/assets/resources.h"
#include "engine/core/game_object.h"
#include "engine/nav/nav_obstacle.h"
#include "engine/nav/nav_penalty_region.h"
#include "engine/nav/path_follower.h"
#include "engine/nav/seeker.h"
#include "engine/object_fixture.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/character_controller.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class SimTemplateTypesTest : public ObjectTest {
protected:
    SimTemplateTypesTest() {
        // The types must be registered before a template that names them is loaded.
        SimTemplateTypes::Register();
        root = fs::temp_directory_path() / ("salon-sim-templates-" + std::to_string(::getpid()));
        // Clears leftovers, since both tests use the same folder when they run in one process.
        fs::remove_all(root);
        Resources::SetRoot(root.string());
    }
    ~SimTemplateTypesTest() override {
        // Instances go first, then the loaded templates, then the files they came from.
        scene.reset();
        Resources::UnloadAll();
        fs::remove_all(root);
    }
    void Write(const std::string& path, const std::string& text) {
        fs::create_directories((root / path).parent_path());
        // The temporary stream closes at the end of this statement, so the file is complete when
        // Write returns.
        std::ofstream(root / path) << text;
    }
    fs::path root;
};

TEST_F(SimTemplateTypesTest, TemplatesCarryTheSimulationComponentsAndTheirFields) {
    // The template below refers to this controller by path, so the file has to exist before the
    // load.
    Write("Animators/Walker.json",
          R"({"states": [{"name": "idle"}, {"name": "walk"}], "defaultState": "walk"})");
    Write("Templates/Walker.json", R"({
      "name": "Walker",
      "components": [
        {"type": "CharacterController", "fields": {"radius": 1.1, "height": 4, "center": [0, 2, 0]}},
        {"type": "Seeker", "fields": {"tagPenalties": [0, 0, 5000]}},
        {"type": "PathFollower", "fields": {"maxSpeed": 7.5, "canMove": false}},
        {"type": "Animator", "fields": {"controller": "Animators/Walker", "speed": 2}}
      ],
      "children": [{"name": "Pad", "components": [
        {"type": "BoxCollider", "fields": {"size": [4, 1, 6], "isTrigger": true, "center": [0, 0.5, 0]}},
        {"type": "NavObstacle"},
        {"type": "NavPenaltyRegion", "fields": {"points": [[1, 0, 1], [1, 0, -1], [-1, 0, -1]], "penalty": 5000, "tag": 2}}
      ]}]
    })");
    // The checks read the instance, so a field must survive both loading and copying.
    GameObject* walker = Object::Instantiate(Resources::LoadTemplate("Templates/Walker"));
    auto* cc = walker->GetComponent<CharacterController>();
    // Stops the test here instead of dereferencing null below.
    ASSERT_NE(cc, nullptr);
    EXPECT_FLOAT_EQ(cc->Radius(), 1.1f);
    EXPECT_FLOAT_EQ(cc->Height(), 4.0f);
    EXPECT_EQ(cc->Center(), Vector3(0, 2, 0));
    // The array index is the tag: the third entry, 5000, belongs to tag 2.
    EXPECT_EQ(walker->GetComponent<Seeker>()->TagPenalties().Penalty(2), 5000);
    EXPECT_FLOAT_EQ(walker->GetComponent<PathFollower>()->MaxSpeed(), 7.5f);
    EXPECT_FALSE(walker->GetComponent<PathFollower>()->CanMove());
    auto* animator = walker->GetComponent<Animator>();
    // The state comes from defaultState, not from the first in the list, and is set before any
    // frame has run.
    EXPECT_EQ(animator->CurrentStateName(), "walk");
    EXPECT_FLOAT_EQ(animator->Speed(), 2.0f);
    GameObject* pad = walker->GetTransform()->Find("Pad")->GetGameObject();
    auto* box = pad->GetComponent<BoxCollider>();
    EXPECT_TRUE(box->IsTrigger());
    EXPECT_EQ(box->Size(), Vector3(4, 1, 6));
    EXPECT_NE(pad->GetComponent<NavObstacle>(), nullptr);
    auto* region = pad->GetComponent<NavPenaltyRegion>();
    EXPECT_EQ(region->Points().size(), 3u);
    EXPECT_EQ(region->Penalty(), 5000);
    EXPECT_EQ(region->Tag(), 2);
}

TEST_F(SimTemplateTypesTest, AMissingAnimatorControllerIsAClearError) {
    Write("Templates/Broken.json", R"({"name": "Broken",
      "components": [{"type": "Animator", "fields": {"controller": "Animators/Nowhere"}}]})");
    // Caught by hand because the message matters: it must name the missing controller. The failure
    // is expected while loading, before anything is instantiated.
    try {
        Resources::LoadTemplate("Templates/Broken");
        ADD_FAILURE() << "loaded with a missing controller";
    } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find("Animators/Nowhere"), std::string::npos) << e.what();
    }
}

}  // namespace
}  // namespace engine
