#include "engine/prefs/pref_store.h"

#include "engine/prefs/sqlite_connection.h"
#include "support/scratch_folder.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>
#include <csignal>
#include <string>

namespace {

// The game's pattern: a few keys written every frame, the frame committed, and
// the frame number reported to the parent once CommitFrame has returned.
[[noreturn]] void WriteFramesForever(const std::string& file, int report) {
    engine::PrefStore store(file);
    for (int frame = 0;; ++frame) {
        store.SetInt("frame", frame);
        store.SetFloat("gamePlayTime", static_cast<float>(frame) / 60.0f);
        store.SetString("label", "frame " + std::to_string(frame));
        store.CommitFrame();
        if (write(report, &frame, sizeof frame) != sizeof frame) _exit(1);
    }
}

int LastReportedFrame(int report, int killAfter, pid_t child) {
    int frame = -1, last = -1;
    while (read(report, &frame, sizeof frame) == sizeof frame) {
        last = frame;
        if (frame == killAfter) kill(child, SIGKILL);
    }
    return last;
}

}  // namespace

TEST(PrefStore, KilledWhileWritingEveryFrameKeepsTheLastCommittedFrame) {
    for (int killAfter : {3, 40, 257, 1000}) {
        SCOPED_TRACE("killed after frame " + std::to_string(killAfter));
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
        const int last = LastReportedFrame(fds[0], killAfter, child);
        close(fds[0]);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "child status " << status;

        EXPECT_EQ(engine::SqliteConnection(file, engine::SqliteOpenMode::ReadOnly)
                      .QueryText("PRAGMA integrity_check"),
                  "ok");
        engine::PrefStore store(file, engine::DamagedSave::Refuse);
        const int frame = store.GetInt("frame", -1);
        // CommitFrame returns once the frame before is in the file; its own batch
        // may still be on its way, and the next one may have landed unreported.
        EXPECT_GE(frame, last - 1);
        EXPECT_LE(frame, last + 1);
        // A frame's keys are written together or not at all.
        EXPECT_EQ(store.GetFloat("gamePlayTime", -1), static_cast<float>(frame) / 60.0f);
        EXPECT_EQ(store.GetString("label"), "frame " + std::to_string(frame));
    }
}
