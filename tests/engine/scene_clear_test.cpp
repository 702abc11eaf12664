#include "engine/assets/resources.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

namespace engine {
namespace {

namespace fs = std::filesystem;

// Runs a callback when destroyed, after it woke.
class OnDestroyHook : public Behaviour {
public:
    std::function<void()> hook;
    void OnDestroy() override {
        if (hook) hook();
    }
};

// A process that ends with templates still loaded destroys the template scene among the
// statics; it must still end, and with its own exit status.
TEST(SceneClearTest, ProcessExitsWithTemplatesLoaded) {
    const fs::path root = fs::temp_directory_path() / ("salon-exit-" + std::to_string(::getpid()));
    fs::create_directories(root / "Templates");
    std::ofstream(root / "Templates/Chair.json")
        << R"({"name": "Chair", "children": [{"name": "Seat"}]})";
    EXPECT_EXIT(
        {
            ::alarm(10);  // a hang at exit becomes a signal
            Resources::SetRoot(root.string());
            if (Resources::LoadTemplate("Templates/Chair") == nullptr) std::_Exit(2);
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
    fs::remove_all(root);
}

struct ClearCase {
    const char* name;
    // What the first root's OnDestroy does to its scene.
    std::function<void(Scene&)> onDestroy;
    int rootsLeft;
};

class SceneClearCases : public ::testing::TestWithParam<ClearCase> {};

TEST_P(SceneClearCases, EndsAndDestroysWhatItCan) {
    auto scene = std::make_unique<Scene>("Test");
    const ClearCase& c = GetParam();
    auto* hook = GameObject::Create("first")->AddComponent<OnDestroyHook>();
    Scene& owner = *scene;
    hook->hook = [&owner, &c] { c.onDestroy(owner); };
    GameObject::Create("second");
    scene->Clear();
    EXPECT_EQ(c.rootsLeft, scene->RootCount());
    EXPECT_EQ(static_cast<std::size_t>(c.rootsLeft), scene->ObjectCount());
}

INSTANTIATE_TEST_SUITE_P(
    Reentry, SceneClearCases,
    ::testing::Values(
        ClearCase{"Nothing", [](Scene&) {}, 0},
        // Clearing again from inside a root's destruction: that root is already going.
        ClearCase{"ClearsAgain", [](Scene& scene) { scene.Clear(); }, 0},
        // A root made while clearing goes too.
        ClearCase{"MakesARoot", [](Scene&) { GameObject::Create("late"); }, 0}),
    [](const ::testing::TestParamInfo<ClearCase>& info) { return info.param.name; });

}  // namespace
}  // namespace engine
