/*
 * Checks that the character assets match what the code asks of them. A parameterised test looks up
 * each listed parameter, state and event in its animator controller, a second test checks the
 * order of the customer's animation events in time, and a third builds the character templates and
 * resolves the paths of their clips. Each test points the global asset root at the salon's assets,
 * and afterwards unloads everything and puts the old root back.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/app_types.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/assets/resources.h"
#include "engine/core/destroy_queue.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "world/const_class_value.h"

namespace {

using Names = ConstClassValue;
using Type = engine::AnimatorController::ParameterType;

// Every animator parameter, state and animation event the characters' code asks for, by the
// controller it asks it of.
struct Vocabulary {
    const char* controller;
    std::vector<std::pair<std::string, Type>> parameters;
    std::vector<std::string> states;
    std::vector<std::string> events;
};

// A name the code starts to use must be added here to be checked. An empty list, like the events
// of Staff and Robot, simply gives its loop nothing to do.
const Vocabulary kVocabularies[] = {
    {"Animators/Customer",
     {{Names::Animation_Speed, Type::Float},
      {"IsVip", Type::Bool},
      {Names::Aniamtion_IsSit, Type::Bool},
      {Names::Aniamtion_IsSitHair, Type::Bool},
      {Names::Aniamtion_IsLie, Type::Bool},
      {Names::Aniamtion_IsQuarel, Type::Bool},
      {Names::Aniamtion_StartSit, Type::Trigger},
      {Names::Aniamtion_StartLie, Type::Trigger},
      {Names::Aniamtion_IdleName, Type::Trigger},
      {Names::Aniamtion_DangceIndex, Type::Int},
      {Names::Aniamtion_IdleIndex, Type::Int}},
     {Names::Aniamtion_IdleName, Names::Aniamtion_WalkName, "walk vip"},
     {"StartSit", "SitFinish", "StartLie", "LieFinish", "DanceFinish"}},
    {"Animators/Staff",
     {{Names::Animation_Speed, Type::Float},
      {Names::Animation_IsTake, Type::Bool},
      {Names::Aniamtion_WorkType, Type::Int}},
     {Names::Aniamtion_IdleName, Names::Aniamtion_WalkName, Names::Aniamtion_TakeWalkName},
     {}},
    {"Animators/Robot",
     {{Names::Animation_Speed, Type::Float}, {Names::Aniamtion_WorkType, Type::Int}},
     {Names::Aniamtion_IdleName, Names::Aniamtion_WalkName},
     {}},
};

// Runs once for each vocabulary, with the asset root swapped around each run.
class AnimatorVocabularyTest : public ::testing::TestWithParam<Vocabulary> {
protected:
    void SetUp() override {
        previousRoot = engine::Resources::Root();
        engine::Resources::SetRoot(SALON_ASSETS_DIR);
    }
    void TearDown() override {
        // Unloading comes before the root changes back, so nothing loaded from the salon's assets
        // stays for tests that use another root.
        engine::Resources::UnloadAll();
        engine::Resources::SetRoot(previousRoot);
    }
    std::string previousRoot;
};

TEST_P(AnimatorVocabularyTest, EveryNameTheCodeAsksForIsInTheController) {
    const Vocabulary& v = GetParam();
    const auto controller = engine::AnimatorController::Load(v.controller);
    for (const auto& [name, type] : v.parameters) {
        const int index = controller->FindParameter(name);
        // Stops here on a missing name, because a negative index must not be used to read the
        // parameter's type below.
        ASSERT_GE(index, 0) << v.controller << ": parameter \"" << name << "\"";
        EXPECT_EQ(controller->Parameters()[static_cast<std::size_t>(index)].type, type) << name;
    }
    for (const std::string& state : v.states)
        EXPECT_GE(controller->FindState(state), 0) << v.controller << ": state \"" << state << "\"";
    for (const std::string& event : v.events) {
        // The vocabulary doesn't say which clip carries an event, so a match in any clip of the
        // controller will do.
        bool found = false;
        for (const auto& clip : controller->Clips())
            for (const auto& e : clip.events) found = found || e.name == event;
        EXPECT_TRUE(found) << v.controller << ": animation event \"" << event << "\"";
    }
}

INSTANTIATE_TEST_SUITE_P(Characters, AnimatorVocabularyTest, ::testing::ValuesIn(kVocabularies),
                         [](const auto& info) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, so the folder is cut off: "Animators/Customer" becomes
                             // "Customer". Without a slash, npos + 1 wraps to 0 and the whole name
                             // stays.
                             std::string name = info.param.controller;
                             return name.substr(name.find('/') + 1);
                         });

// The animation events arrive where the customer's states wait for them: sitting down ends
// with SitFinish after StartSit, lying down with LieFinish after StartLie, a dance with
// DanceFinish, each after the clip's motion has begun.
TEST(AnimatorClips, SitLieAndDanceEventsComeInTheirOrderWithinTheClips) {
    const std::string previousRoot = engine::Resources::Root();
    engine::Resources::SetRoot(SALON_ASSETS_DIR);
    const auto controller = engine::AnimatorController::Load("Animators/Customer");
    // The first and last event expected in one clip. The dance has a single event, so it names the
    // same one twice.
    struct Expect {
        const char* first;
        const char* last;
    } pairs[] = {
        {"StartSit", "SitFinish"}, {"StartLie", "LieFinish"}, {"DanceFinish", "DanceFinish"}};
    for (const Expect& e : pairs) {
        // The clip is found by its last event, so the first one must be in that same clip. If
        // several clips carry it, the last of them is taken.
        const engine::AnimationClip* holder = nullptr;
        for (const auto& clip : controller->Clips())
            for (const auto& event : clip.events)
                if (event.name == e.last) holder = &clip;
        ASSERT_NE(holder, nullptr) << e.last;
        EXPECT_FALSE(holder->loop) << holder->name << " plays once, so its last event comes once";
        // -1 stands for an event not found, since event times start at 0. If the first event is
        // missing from this clip, it stays -1 and fails the check below.
        float first = -1, last = -1;
        for (const auto& event : holder->events) {
            // Keeps the first match in the list, while the next line lets later matches overwrite
            // earlier ones, so the pair spans the events from start to end.
            if (event.name == e.first && first < 0) first = event.time;
            if (event.name == e.last) last = event.time;
        }
        EXPECT_GE(first, 0.f) << e.first << " in " << holder->name;
        EXPECT_LE(first, last);
        // An event timed after the end of the clip would never be reached, and the customer would
        // wait for it in vain.
        EXPECT_LE(last, holder->length);
        EXPECT_FALSE(holder->curves.empty()) << holder->name << " has a visible motion";
    }
    engine::Resources::UnloadAll();
    engine::Resources::SetRoot(previousRoot);
}

// Every character of the kit builds, and each character animates its model: every curve of
// every clip finds its node.
TEST(CharacterKit, EveryTemplateBuildsAndItsAnimatorFindsTheModel) {
    const std::string previousRoot = engine::Resources::Root();
    engine::Resources::SetRoot(SALON_ASSETS_DIR);
    // Gives the templates a scene to be built into, as no harness runs here.
    auto scene = std::make_unique<engine::Scene>("Kit");
    engine::Scene::SetActive(scene.get());
    // Registers the app's types before the first template is built, because templates name their
    // components by type.
    AppTypes::Register();
    for (const char* path : {
             "Templates/Characters/Customer1",
             "Templates/Characters/Customer2",
             "Templates/Characters/Customer3",
             "Templates/Characters/Customer4",
             "Templates/Characters/VipCustomer",
             "Templates/Characters/Staff",
             "Templates/Characters/Cashier",
             "Templates/Characters/Robot",
         }) {
        engine::GameObject* object =
            engine::Object::Instantiate(engine::Resources::LoadTemplate(path));
        ASSERT_NE(object, nullptr) << path;
        // A template without an animator on its root object only has to build; the checks inside
        // are for the animated ones.
        if (auto* animator = object->GetComponent<engine::Animator>()) {
            EXPECT_NE(animator->Controller(), nullptr) << path;
            EXPECT_NE(object->GetTransform()->Find("Model"), nullptr) << path;
            // A curve whose path leads to no node would move nothing. An empty path needs no
            // lookup and is accepted as it is.
            for (const engine::AnimationClip& clip : animator->Controller()->Clips())
                for (const engine::AnimationClip::Curve& curve : clip.curves)
                    EXPECT_TRUE(curve.path.empty() ||
                                object->GetTransform()->Find(curve.path) != nullptr)
                        << path << ": clip '" << clip.name << "' animates no node '"
                        << curve.path << "'";
        }
    }
    // The scene goes before the assets its objects were built from. Then the active scene is
    // cleared, so it doesn't point at the deleted one, and the destroy queue is emptied.
    scene.reset();
    engine::Scene::SetActive(nullptr);
    engine::DestroyQueue::Clear();
    engine::Resources::UnloadAll();
    engine::Resources::SetRoot(previousRoot);
}

}  // namespace
