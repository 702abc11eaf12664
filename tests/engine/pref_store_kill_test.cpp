#include "engine/prefs/pref_store.h"

#include "engine/prefs/sqlite_connection.h"
#include "support/scratch_folder.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <csignal>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// The game's pattern: a few keys written every frame of about a millisecond, the frame
// ended with CommitFrame, and the frame number reported to the parent afterwards.
[[noreturn]] void WriteFramesForever(const std::string& file, int report) {
    engine::PrefStore store(file);
    for (int frame = 0;; ++frame) {
        store.SetInt("frame", frame);
        store.SetFloat("gamePlayTime", static_cast<float>(frame) / 60.0f);
        store.SetString("label", "frame " + std::to_string(frame));
        store.CommitFrame();
        if (write(report, &frame, sizeof frame) != sizeof frame) _exit(1);
        usleep(1000);
    }
}

struct KilledRun {
    std::vector<Clock::time_point> reported;  // when the parent heard of each frame
    Clock::time_point killed;
};

KilledRun ReadUntilKilled(int report, Clock::duration killAfter, pid_t child) {
    KilledRun run;
    const Clock::time_point start = Clock::now();
    bool sent = false;
    int frame = -1;
    while (read(report, &frame, sizeof frame) == sizeof frame) {
        run.reported.push_back(Clock::now());
        if (!sent && Clock::now() - start >= killAfter) {
            run.killed = Clock::now();
            kill(child, SIGKILL);
            sent = true;
        }
    }
    return run;
}

}  // namespace

TEST(PrefStore, KilledWhileWritingEveryFrameLosesAtMostTheLastSecond) {
    using namespace std::chrono_literals;
    // The writer's own commit and the scheduling of two processes on a busy machine.
    constexpr auto kSlack = 300ms;
    for (auto killAfter : {400ms, 1500ms, 2700ms}) {
        SCOPED_TRACE("killed after " + std::to_string(killAfter.count()) + " ms");
        ScratchFolder folder("prefs-kill");
        const std::string file = folder.File("save.db");
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            WriteFramesForever(file, fds[1]);
        }
        close(fds[1]);
        const KilledRun run = ReadUntilKilled(fds[0], killAfter, child);
        close(fds[0]);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "child status " << status;
        ASSERT_FALSE(run.reported.empty());

        EXPECT_EQ(engine::SqliteConnection(file, engine::SqliteOpenMode::ReadOnly)
                      .QueryText("PRAGMA integrity_check"),
                  "ok");
        engine::PrefStore store(file, engine::DamagedSave::Refuse);
        const int frame = store.GetInt("frame", -1);
        // At most the frame after the last report, which may have landed unreported.
        const auto frames = static_cast<int>(run.reported.size());
        ASSERT_LE(frame, frames);
        // Nothing stored yet is fine only while the run is younger than a second.
        const Clock::time_point kept =
            frame < 0 ? run.reported.front()
                      : run.reported[static_cast<std::size_t>(std::min(frame, frames - 1))];
        EXPECT_LE(run.killed - kept, 1s + kSlack)
            << "frame " << frame << " of " << run.reported.size() << " kept";
        // A frame's keys are written together or not at all.
        if (frame >= 0) {
            EXPECT_EQ(store.GetFloat("gamePlayTime", -1), static_cast<float>(frame) / 60.0f);
            EXPECT_EQ(store.GetString("label"), "frame " + std::to_string(frame));
        }
    }
}
