#include "engine/app/application.h"
#include "engine/app/app_settings.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/prefs/player_prefs.h"
#include "engine/time/time.h"

#include <gtest/gtest.h>

#include <csignal>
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
    const fs::path save =
        fs::temp_directory_path() / ("salon-app-" + std::to_string(::getpid()) + ".db");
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

bool g_InSignal = false;

class LowMemorySignaller : public Behaviour {
public:
    void Update() override {
        if (Time::FrameCount() != 3) return;
        g_InSignal = true;
        std::raise(SIGUSR1);
        g_InSignal = false;
    }
};

TEST(Application, SigusrOneRaisesTheLowMemoryNoticeAtTheNextFrame) {
    const fs::path save =
        fs::temp_directory_path() / ("salon-lowmem-" + std::to_string(::getpid()) + ".db");
    fs::remove(save);
    static std::vector<int> noticeFrames;
    noticeFrames.clear();
    Application::SetStartup([](Scene&) {
        GameObject::Create("signaller")->AddComponent<LowMemorySignaller>();
        AppSettings::AddLowMemoryListener([] {
            EXPECT_FALSE(g_InSignal) << "game code never runs inside the signal handler";
            noticeFrames.push_back(Time::FrameCount());
        });
    });
    CommandLine options;
    options.headless = true;
    options.frames = 6;
    options.save = save.string();
    EXPECT_EQ(0, Application::Run(options));
    Application::SetStartup(nullptr);
    AppSettings::Reset();
    EXPECT_EQ((std::vector<int>{3}), noticeFrames) << "once, before frame 4 begins";
    fs::remove(save);
}

}  // namespace
}  // namespace engine
