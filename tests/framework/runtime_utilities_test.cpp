/*
 * Covers the runtime helpers: log levels, random picks, component lookup by path, single-axis
 * setters, look rotations and creation of helpers by type name. The fixture routes engine log
 * output into a vector, so a test can check a returned value together with the exact messages
 * written on the way. Objects go into a scene that the fixture owns. The capture holds a pointer
 * to that vector and is removed in the destructor body, while the vector still exists.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/destroy_queue.h"
#include "engine/core/game_object.h"
#include "engine/core/logger.h"
#include "engine/core/scene.h"
#include "engine/core/type_registry.h"
#include "framework/core/base/loomkit_exception.h"
#include "framework/core/base/loomkit_log.h"
#include "framework/runtime/components/default_log_helper.h"
#include "framework/runtime/components/log.h"
#include "framework/runtime/utility/helper.h"
#include "framework/runtime/utility/runtime_extension.h"
#include "framework/runtime/utility/utility_assembly.h"

using engine::GameObject;
using engine::Vector3;
using LoomkitRuntime::RuntimeExtension;

namespace {

// The defaulted equality lets a test compare a whole vector of lines at once, so an extra, missing
// or reordered message fails it.
struct Line {
    engine::LogLevel level;
    std::string text;
    bool operator==(const Line&) const = default;
};

class RuntimeTest : public ::testing::Test {
protected:
    RuntimeTest() {
        engine::Logger::SetConsole(false);
        engine::Logger::SetCapture(
            [](engine::LogLevel level, std::string_view message, void* context) {
                // The message arrives as a view, so its text is copied into a string that outlives
                // the callback.
                static_cast<std::vector<Line>*>(context)->push_back({level, std::string(message)});
            },
            &lines);
        Loomkit::LoomkitLog::SetLogHelper(std::make_unique<LoomkitRuntime::DefaultLogHelper>());
    }
    ~RuntimeTest() override {
        Loomkit::LoomkitLog::SetLogHelper(nullptr);
        engine::Logger::SetCapture(nullptr, nullptr);
        engine::Logger::SetConsole(true);
        engine::Logger::SetVerbose(false);
        engine::DestroyQueue::Clear();
    }

    std::vector<Line> lines;
    std::unique_ptr<engine::Scene> scene = std::make_unique<engine::Scene>("Test");
};

// These three types give CreateHelper one class that derives from the requested base and one that
// is a Behaviour but not a HelperBase.
class HelperBase : public engine::Behaviour {};
class CustomHelper : public HelperBase {};
class Unrelated : public engine::Behaviour {};

}  // namespace

TEST_F(RuntimeTest, LogLevelsReachTheEngineLogAndFatalRaises) {
    engine::Logger::SetVerbose(true);
    // Even with verbose output on, this call leaves no line, while the LoomkitLog one below does:
    // five calls, four expected lines.
    LoomkitRuntime::Log::Debug("never written {0}", 1);
    Loomkit::LoomkitLog::Debug("grey");
    LoomkitRuntime::Log::Info("Add sound group '{0}' failure.", "EFF");
    LoomkitRuntime::Log::Warning("warn");
    LoomkitRuntime::Log::Error("err {0}", 2);
    const std::vector<Line> expected = {
        {engine::LogLevel::Debug, "<color=#888888>grey</color>"},
        {engine::LogLevel::Info, "Add sound group 'EFF' failure."},
        {engine::LogLevel::Warning, "warn"},
        {engine::LogLevel::Error, "err 2"},
    };
    EXPECT_EQ(lines, expected);
    try {
        LoomkitRuntime::Log::Fatal("Base component is invalid.");
        // ADD_FAILURE does not leave the test, so the line count below is still checked when
        // nothing was thrown.
        ADD_FAILURE() << "Fatal did not raise";
    } catch (const Loomkit::LoomkitException& e) {
        EXPECT_STREQ(e.what(), "Base component is invalid.");
    }
    EXPECT_EQ(lines.size(), expected.size()) << "Fatal writes nothing";
}

TEST_F(RuntimeTest, RandomListReportsMissingAndEmptyLists) {
    const std::vector<int> empty;
    // T can't be deduced from nullptr, so it is spelled out. Both the missing and the empty list
    // yield 0 for int, and only the logged message tells them apart.
    EXPECT_EQ(RuntimeExtension::RandomList<int>(nullptr), 0);
    EXPECT_EQ(RuntimeExtension::RandomList(&empty), 0);
    const std::vector<Line> expected = {{engine::LogLevel::Error, "randomList is null"},
                                        {engine::LogLevel::Error, "randomList Count is zero"}};
    EXPECT_EQ(lines, expected);

    const std::vector<std::string> names = {"a", "b", "c"};
    std::vector<int> seen(3, 0);
    for (int i = 0; i < 300; ++i)
        ++seen[static_cast<std::size_t>(RuntimeExtension::RandomList(names)[0] - 'a')];
    // 300 draws over three names average 100 each with a standard deviation of about 8, so an even
    // pick stays above 50 in practice, while a name that is never or rarely drawn fails.
    for (int count : seen) EXPECT_GT(count, 50);
}

TEST_F(RuntimeTest, FindComponentReportsAMissingChild) {
    GameObject* root = GameObject::Create("root");
    // The inner Create runs first and hangs "mid" under root; "leaf" then goes under it, which
    // gives the path "mid/leaf".
    GameObject* leaf =
        GameObject::Create("leaf", GameObject::Create("mid", root->GetTransform())->GetTransform());
    EXPECT_EQ(RuntimeExtension::FindComponent<Unrelated>(root->GetTransform(), "mid/leaf"),
              nullptr);
    // The child exists and merely lacks the component, which yields null without a message. An
    // error is logged only when the path itself leads nowhere.
    EXPECT_TRUE(lines.empty());
    Unrelated* added =
        RuntimeExtension::FindAndSetComponent<Unrelated>(root->GetTransform(), "mid/leaf");
    EXPECT_EQ(added, leaf->GetComponent<Unrelated>());
    EXPECT_EQ(RuntimeExtension::FindComponent<Unrelated>(root->GetTransform(), "mid/leaf"), added);
    // The false argument silences the error for a missing path; the lookup of "none" below leaves
    // it out and gets the message.
    EXPECT_EQ(RuntimeExtension::FindComponent<Unrelated>(root->GetTransform(), "mid/none", false),
              nullptr);
    EXPECT_TRUE(lines.empty());
    EXPECT_EQ(RuntimeExtension::FindComponent<Unrelated>(root->GetTransform(), "none"), nullptr);
    EXPECT_EQ(lines,
              (std::vector<Line>{{engine::LogLevel::Error, "path:none is not find Transform"}}));
}

TEST_F(RuntimeTest, CoordinateSettersChangeOneAxis) {
    auto* t = GameObject::Create("t")->GetTransform();
    t->LocalPosition({1, 2, 3});
    RuntimeExtension::SetLocalPositionY(t, 5);
    // The object has no parent, so moving it by 1 in world space also moves the local z, from 3 to
    // 4.
    RuntimeExtension::AddPositionZ(t, 1);
    RuntimeExtension::SetLocalScaleX(t, 2);
    RuntimeExtension::AddLocalScaleY(t, 0.5f);
    EXPECT_EQ(t->LocalPosition(), (Vector3{1, 5, 4}));
    EXPECT_EQ(t->LocalScale(), (Vector3{2, 1.5f, 1}));
}

TEST_F(RuntimeTest, LookTargetPointsTheChosenAxisAtTheTarget) {
    const Vector3 self{1, 0, 1};
    const Vector3 target{4, 2, -3};
    // The offset is (3, 2, -4) with length sqrt(29), so the unit direction is about (0.557, 0.371,
    // -0.743).
    const Vector3 direction = Vector3::Normalize(target - self);
    // Rotating the chosen axis by the result must give that direction. The up and down axes are
    // parallel to the up vector passed in, a case where a cross product of the two would be zero.
    for (Vector3 axis : {Vector3::forward(), Vector3::back(), Vector3::up(), Vector3::down(),
                         Vector3::left(), Vector3::right()}) {
        const Vector3 pointed =
            RuntimeExtension::GetLookTarget(self, target, axis, Vector3::up()) * axis;
        EXPECT_NEAR(Vector3::Distance(pointed, direction), 0, 1e-4)
            << axis.x << "," << axis.y << "," << axis.z;
    }
    // Equal positions leave no direction to look in; the result is then the identity rotation,
    // whose w is 1.
    const auto same = RuntimeExtension::GetLookTarget(self, self);
    EXPECT_EQ(same.w, 1);
}

TEST_F(RuntimeTest, CreateHelperByNameOrFromACustomHelper) {
    // The registration names the base types, and Unrelated is registered without HelperBase. That
    // makes its name resolvable but not assignable to the requested type.
    engine::TypeRegistry::Register<CustomHelper, engine::Behaviour, HelperBase>(
        "CustomHelper", "Test::CustomHelper");
    engine::TypeRegistry::Register<Unrelated, engine::Behaviour>("Unrelated", "Test::Unrelated");
    using LoomkitRuntime::Helper;

    auto* created = Helper::CreateHelper<HelperBase>("Test::CustomHelper", nullptr);
    ASSERT_NE(created, nullptr);
    EXPECT_NE(dynamic_cast<CustomHelper*>(created), nullptr);

    EXPECT_EQ(Helper::CreateHelper<HelperBase>("Test::Missing", nullptr), nullptr);
    EXPECT_EQ(Helper::CreateHelper<HelperBase>("Test::Unrelated", nullptr), nullptr);
    EXPECT_EQ(Helper::CreateHelper<HelperBase>("", nullptr), nullptr);
    // ASSERT stops the test here, since the indexing below needs all three lines to exist.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].text, "Can not find helper type 'Test::Missing'.");
    // This message uses the full type name, which is asked from Type::Of instead of being written
    // out; the next one uses the short name.
    EXPECT_EQ(lines[1].text, "Type '" + Loomkit::Type::Of<HelperBase>().FullName() +
                                 "' is not assignable from 'Test::Unrelated'.");
    EXPECT_EQ(lines[2].text, "You must set custom helper with 'HelperBase' type first.");
    for (const auto& line : lines) EXPECT_EQ(line.level, engine::LogLevel::Warning);

    auto* custom = GameObject::Create("custom")->AddComponent<CustomHelper>();
    // Without an index the custom helper itself comes back; with index 1 the call returns a
    // different object.
    EXPECT_EQ(Helper::CreateHelper<HelperBase>("", custom), custom);
    HelperBase* clone = Helper::CreateHelper<HelperBase>("", custom, 1);
    ASSERT_NE(clone, nullptr);
    EXPECT_NE(clone, custom);
    EXPECT_THROW(LoomkitRuntime::Utility::Assembly::GetType(""), Loomkit::LoomkitException);
}
