/*
 * Runs the whole application without a window for a few frames and checks what it leaves behind:
 * the save file, the order of destruction and the reaction to low memory and lost focus. A
 * start-up function places behaviours in the scene, Run plays the given number of frames and
 * returns, and results come out through globals, static members or the save file. Start-up
 * function, settings and save are process-wide or on disk, so a test clears what it used before
 * the next one runs.
 */
#include "engine/app/application.h"
#include "engine/app/app_settings.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/prefs/player_prefs.h"
#include "engine/prefs/sqlite_connection.h"
#include "engine/time/time.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <functional>
#include <thread>

namespace engine {
namespace {

namespace fs = std::filesystem;

// Filled while Run tears the scene down; a global outlives the components that write to it.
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
    // The process id in the name keeps test processes running side by side off each other's save,
    // and the removal makes sure that no old values are read.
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
    // A parent is destroyed before its child, and the child before the next root object, although
    // all three were ended by the same shutdown.
    EXPECT_EQ((std::vector<std::string>{"first", "child", "second"}), shutdownLog);

    // Opening the file again after Run shows that the value was really written. Frames count from
    // 1, so the last of 30 stores 30.
    PlayerPrefs::Open(save.string());
    EXPECT_EQ(30, PlayerPrefs::GetInt("frames"));
    PlayerPrefs::Close();
    fs::remove(save);
}

// True only while the signal is being raised. On the calling thread raise returns after the
// handler has finished, so a listener called from inside the handler would see true.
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
    // Static because the listener captures nothing, and cleared by hand because a static keeps its
    // contents if the test is repeated in one process.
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

// Writes the frame number every frame and, at frame 5, tells the game it must keep its
// state now; later frames wait until another reader of the save file sees frame 5 or later.
class NoticeDuringPlay : public Behaviour {
public:
    // The component is created by a start-up function without captures, so the notice, the file
    // name and the result travel through static members. A result of -1 means that nothing was
    // read.
    static inline std::function<void()> s_Notice;
    static inline std::string s_File;
    static inline int s_SeenInFile = -1;

    void Update() override {
        const int frame = Time::FrameCount();
        PlayerPrefs::SetInt("frames", frame);
        if (frame == 5) s_Notice();
        // Waiting here holds up frame 10 itself, so the game loop does not move on while the file
        // is polled.
        if (frame == 10) s_SeenInFile = WaitForFrameInFile(5);
    }

private:
    static int WaitForFrameInFile(int atLeast) {
        for (int i = 0; i < 2000; ++i) {
            // A fresh read-only connection for each try sees what has been committed to the file,
            // not the values PlayerPrefs holds in memory. An empty text means there is no such row
            // yet, and the loop tries again, sleeping at least 1 ms each time and giving up after
            // 2000 tries.
            SqliteConnection reader(s_File, SqliteOpenMode::ReadOnly);
            const std::string text =
                reader.QueryText("SELECT value FROM prefs WHERE key = 'frames'");
            if (!text.empty() && std::stoi(text) >= atLeast) return std::stoi(text);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return -1;
    }
};

TEST(Application, LowMemoryAndLostFocusWriteTheSaveWithinTheSecond) {
    const std::vector<std::pair<std::string, std::function<void()>>> notices = {
        {"low memory", [] { AppSettings::RequestLowMemory(); }},
        {"focus lost", [] { AppSettings::Focused(false); }},
    };
    for (const auto& [what, notice] : notices) {
        SCOPED_TRACE(what);
        const fs::path save =
            fs::temp_directory_path() / ("salon-notice-" + std::to_string(::getpid()) + ".db");
        fs::remove(save);
        NoticeDuringPlay::s_Notice = notice;
        NoticeDuringPlay::s_File = save.string();
        NoticeDuringPlay::s_SeenInFile = -1;
        Application::SetStartup(
            [](Scene&) { GameObject::Create("player")->AddComponent<NoticeDuringPlay>(); });
        CommandLine options;
        options.headless = true;
        // Has to be at least 10, or the frame that reads the file is never reached.
        options.frames = 12;
        options.save = save.string();
        EXPECT_EQ(0, Application::Run(options));
        Application::SetStartup(nullptr);
        AppSettings::Reset();
        // The notice is seen at the frame's end, after frame 5's write.
        EXPECT_GE(NoticeDuringPlay::s_SeenInFile, 5);
        // A save made as late as frame 10 would pass the check above as well, so this one sets the
        // upper limit.
        EXPECT_LT(NoticeDuringPlay::s_SeenInFile, 10) << "frames after it wait for the second";
        fs::remove(save);
    }
}

}  // namespace
}  // namespace engine
