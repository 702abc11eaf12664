#include "engine/app/application.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/prefs/player_prefs.h"
#include "engine/time/time.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace engine {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> shutdownLog;

class Counter : public Behaviour {
public:
    explicit Counter(std::string name) : m_Name(std::move(name)) {}
    void Update() override { PlayerPrefs::SetInt("frames", Time::FrameCount()); }
    void OnDestroy() override { shutdownLog.push_back(m_Name); }

private:
    std::string m_Name;
};

TEST(Application, RunsTheFramesCommitsTheSaveAndDestroysInOrder) {
    const fs::path save = fs::temp_directory_path() / ("salon-app-" + std::to_string(::getpid()) + ".db");
    fs::remove(save);
    Application::SetStartup([](Scene&) {
        GameObject* first = GameObject::Create("first");
        first->AddComponent<Counter>("first");
        GameObject::Create("child", first->GetTransform())->AddComponent<Counter>("child");
        GameObject::Create("second")->AddComponent<Counter>("second");
    });
    CommandLine options;
    options.headless = true;
    options.frames = 30;
    options.save = save.string();
    EXPECT_EQ(0, Application::Run(options));
    Application::SetStartup(nullptr);
    EXPECT_EQ((std::vector<std::string>{"first", "child", "second"}), shutdownLog);

    PlayerPrefs::Open(save.string());
    EXPECT_EQ(30, PlayerPrefs::GetInt("frames"));
    PlayerPrefs::Close();
    fs::remove(save);
}

}  // namespace
}  // namespace engine
