/*
 * Exercises the preference store from three sides: what the getters answer from memory, when
 * changes reach the SQLite file, and what happens when that file is old, damaged, unreachable or
 * locked. Setters change memory at once, while commits to the file are made by a writer that
 * CommitFrame, CommitNow and Save hand changes to. Tests look at the file by opening a second
 * store or a read-only connection. Several leave a scope without calling Save and rely on the
 * store's destructor to write what is pending.
 */
#include "engine/prefs/pref_store.h"

#include "engine/core/logger.h"
#include "engine/prefs/pref_store_error.h"
#include "engine/prefs/pref_writer.h"
#include "engine/prefs/sqlite_connection.h"
#include "support/scratch_folder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <thread>
#include <vector>

using engine::DamagedSave;
using engine::PrefStore;
using engine::PrefValue;

namespace {

// Collects error messages for as long as it lives. The logger holds a raw pointer to this object,
// so it must stay where it was built. The destructor clears the capture and does not bring back an
// earlier one, so two of these must not be nested.
struct LogCapture {
    LogCapture() { engine::Logger::SetCapture(&Collect, this); }
    ~LogCapture() { engine::Logger::SetCapture(nullptr, nullptr); }
    static void Collect(engine::LogLevel level, std::string_view message, void* self) {
        if (level == engine::LogLevel::Error)
            static_cast<LogCapture*>(self)->errors.emplace_back(message);
    }
    std::vector<std::string> errors;
};

// Values that a careless round trip would change: the integer limits, the smallest float, an
// infinity, and text with quotes, a newline and non-ASCII characters. The text with a NUL is given
// its length of 3, as it would otherwise end after "a". The last key and value look like SQL and
// must come back as plain text.
const std::vector<std::pair<std::string, PrefValue>> kValues = {
    {"Good_0_0", PrefValue::Int(42)},
    {"min", PrefValue::Int(INT_MIN)},
    {"max", PrefValue::Int(INT_MAX)},
    {"gamePlayTime", PrefValue::Float(1234.5678f)},
    {"tiny", PrefValue::Float(std::numeric_limits<float>::denorm_min())},
    {"negative zero", PrefValue::Float(-0.0f)},
    {"infinite", PrefValue::Float(std::numeric_limits<float>::infinity())},
    {"empty", PrefValue::String("")},
    {"name", PrefValue::String("界面 \"quoted\" 'single'\n")},
    {"with nul", PrefValue::String(std::string("a\0b", 3))},
    {"x'); DROP TABLE prefs; --", PrefValue::String("'); DELETE FROM prefs; --")},
};

// Checks a key through both Get and the getter of its type. The defaults passed here differ from
// the stored values in use, so a getter that fell back to its default would be noticed. A failed
// ASSERT leaves only this helper, and the calling test goes on.
void ExpectHolds(const PrefStore& store, const std::string& key, const PrefValue& value) {
    ASSERT_TRUE(store.HasKey(key)) << key;
    EXPECT_EQ(store.Get(key), value) << key;
    switch (value.Type()) {
        case engine::PrefType::Int:
            EXPECT_EQ(store.GetInt(key, -1), value.AsInt()) << key;
            break;
        case engine::PrefType::Float:
            // Wrapped in a PrefValue again so that the comparison follows PrefValue's equality and
            // not that of plain floats.
            EXPECT_EQ(store.Get(key), PrefValue::Float(store.GetFloat(key, -1)));
            break;
        case engine::PrefType::String:
            EXPECT_EQ(store.GetString(key, "default"), value.AsString()) << key;
            break;
    }
}

// A clock the test moves by hand.
struct ManualClock {
    // Source reads this field through a captured pointer, so moving it is seen the next time the
    // store asks for the time.
    PrefStore::Clock::time_point now{};
    std::function<PrefStore::Clock::time_point()> Source() {
        return [this] { return now; };
    }
};

// Commits happen on the writer's side, so the count is polled, for about five seconds at least.
// The final check asks for equality: a store that committed twice where one commit was expected
// fails too.
void WaitForCommits(const PrefStore& store, std::uint64_t commits) {
    for (int i = 0; i < 5000 && store.Commits() < commits; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_EQ(store.Commits(), commits);
}

// What another program reading the save file sees under key ("" when absent).
std::string InFile(const std::string& file, const std::string& key) {
    // The key is pasted into the statement, so it must not contain a single quote. A new
    // connection is opened for each call.
    engine::SqliteConnection reader(file, engine::SqliteOpenMode::ReadOnly);
    return reader.QueryText("SELECT value FROM prefs WHERE key = '" + key + "'");
}

}  // namespace

TEST(PrefStore, ValuesOfEachTypeReadBackAtOnceAndAfterReopen) {
    ScratchFolder folder("prefs-values");
    const std::string file = folder.File("save.db");
    {
        PrefStore store(file);
        for (const auto& [key, value] : kValues) store.Set(key, value);
        // The same check runs three times: on values only just set, after they were handed over,
        // and below after a reload from the file.
        for (const auto& [key, value] : kValues) ExpectHolds(store, key, value);
        store.CommitFrame();
        for (const auto& [key, value] : kValues) ExpectHolds(store, key, value);
    }
    // With Refuse, a file judged damaged would throw here instead of being swapped for an empty
    // store.
    PrefStore reopened(file, DamagedSave::Refuse);
    for (const auto& [key, value] : kValues) ExpectHolds(reopened, key, value);
    EXPECT_EQ(reopened.Entries().size(), kValues.size());
}

TEST(PrefStore, NaNSurvivesAndMissingKeysGiveTheDefault) {
    ScratchFolder folder("prefs-defaults");
    const std::string file = folder.File("save.db");
    {
        PrefStore store(file);
        store.SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    }
    PrefStore store(file);
    // NaN is unequal to itself, so it needs isnan and has no place among kValues.
    EXPECT_TRUE(std::isnan(store.GetFloat("nan")));
    EXPECT_FALSE(store.HasKey("missing"));
    EXPECT_EQ(store.GetInt("missing"), 0);
    EXPECT_EQ(store.GetInt("missing", 7), 7);
    EXPECT_EQ(store.GetFloat("missing", 2.5f), 2.5f);
    EXPECT_EQ(store.GetString("missing", "none"), "none");
}

TEST(PrefStore, WritingAnotherTypeReplacesTheKey) {
    // All six ordered pairs of the three types. Going from the string "7" to the number 7 shows
    // that the type is replaced even where the text of the value would look the same.
    const std::vector<std::pair<PrefValue, PrefValue>> changes = {
        {PrefValue::Int(1), PrefValue::Float(2.5f)},
        {PrefValue::Int(1), PrefValue::String("one")},
        {PrefValue::Float(2.5f), PrefValue::Int(3)},
        {PrefValue::Float(2.5f), PrefValue::String("x")},
        {PrefValue::String("7"), PrefValue::Int(7)},
        {PrefValue::String("7"), PrefValue::Float(7.0f)},
    };
    ScratchFolder folder("prefs-types");
    const std::string file = folder.File("save.db");
    for (const auto& [before, after] : changes) {
        {
            PrefStore store(file);
            // The file is shared by the rounds, so from the second round on this also replaces
            // what the previous one left.
            store.Set("key", before);
            store.CommitFrame();
            store.Set("key", after);
            ExpectHolds(store, "key", after);
            // The old type's getter no longer finds a value.
            EXPECT_EQ(store.GetInt("key", -9),
                      after.Type() == engine::PrefType::Int ? after.AsInt() : -9);
            EXPECT_EQ(store.GetString("key", "d"),
                      after.Type() == engine::PrefType::String ? after.AsString() : "d");
        }
        PrefStore reopened(file);
        ExpectHolds(reopened, "key", after);
        // A replaced value must not leave a second row behind under the old type.
        EXPECT_EQ(reopened.Entries().size(), 1u);
    }
}

TEST(PrefStore, DeletionsAreSeenAtOnceAndReachTheFile) {
    ScratchFolder folder("prefs-delete");
    const std::string file = folder.File("save.db");
    {
        PrefStore store(file);
        store.SetInt("a", 1);
        store.SetInt("b", 2);
        store.SetInt("c", 3);
        store.CommitFrame();
        store.DeleteKey("a");
        EXPECT_FALSE(store.HasKey("a"));
        // Deleting an absent key is no error and must not upset the commit that follows.
        store.DeleteKey("never there");
        store.CommitFrame();
    }
    {
        PrefStore store(file);
        EXPECT_FALSE(store.HasKey("a"));
        EXPECT_EQ(store.GetInt("b"), 2);
        store.SetInt("b", 5);  // a change pending when everything goes
        // Must also drop the pending b = 5, or the commit would bring the key back after the
        // deletion.
        store.DeleteAll();
        EXPECT_FALSE(store.HasKey("b"));
        store.SetString("after", "kept");  // written in the same frame as the deletion
    }
    // The order within one batch counts: had the deletion been applied after the write of "after",
    // no entry would be left, and had it been lost, b and c would still be here.
    PrefStore store(file);
    ASSERT_EQ(store.Entries().size(), 1u);
    EXPECT_EQ(store.GetString("after"), "kept");
}

TEST(PrefStore, WritesReachTheFileAtCommitNotBefore) {
    ScratchFolder folder("prefs-commit");
    const std::string file = folder.File("save.db");
    PrefStore game(file);
    game.SetInt("Good_0_0", 5);
    // A second store on the same file sees only what was committed, and SetInt alone changes just
    // the first store's memory.
    EXPECT_FALSE(PrefStore(file, DamagedSave::Refuse).HasKey("Good_0_0"));
    game.CommitFrame();
    // CommitFrame only hands the change over. Save returns once it is in the file, so the read
    // below cannot come too early.
    ASSERT_TRUE(game.Save());
    EXPECT_EQ(PrefStore(file, DamagedSave::Refuse).GetInt("Good_0_0"), 5);
}

TEST(PrefStore, ChangesReachTheFileAtMostOnceASecondAndAtOnceWhenAsked) {
    using namespace std::chrono_literals;
    ScratchFolder folder("prefs-interval");
    const std::string file = folder.File("save.db");
    PrefStore store(file);
    ManualClock clock;
    store.UseClock(clock.Source());
    // Each simulated frame moves the clock by 16 ms before it writes, so the spacing of commits
    // does not depend on the speed of the machine.
    auto frames = [&](int from, int to) {
        for (int frame = from; frame <= to; ++frame) {
            clock.now += 16ms;
            store.SetInt("frame", frame);
            store.SetFloat("gamePlayTime", static_cast<float>(frame) / 60.0f);
            store.CommitFrame();
        }
    };
    frames(1, 62);  // 0.992 s
    EXPECT_EQ(store.Commits(), 0u);
    EXPECT_EQ(store.GetInt("frame"), 62) << "memory holds every assignment at once";
    // Frame 63 ends at 63 * 16 = 1008 ms, the first one past a full second.
    frames(63, 63);
    WaitForCommits(store, 1);
    EXPECT_EQ(InFile(file, "frame"), "63");
    // Counted from the commit at 1008 ms, these 62 frames again cover only 992 ms. Frame 126 ends
    // at 2016 ms, a full second after that commit.
    frames(64, 125);
    EXPECT_EQ(store.Commits(), 1u);
    frames(126, 126);
    WaitForCommits(store, 2);
    EXPECT_EQ(InFile(file, "frame"), "126");

    clock.now += 10s;
    store.CommitFrame();  // nothing changed: nothing to write
    EXPECT_EQ(store.Commits(), 2u);
    store.SetInt("frame", 127);
    store.CommitNow();  // pause, background, low memory: within the second
    WaitForCommits(store, 3);
    EXPECT_EQ(InFile(file, "frame"), "127");
    store.SetInt("frame", 128);
    // The clock has not moved since the previous commit and no CommitFrame was called, so Save
    // alone brings 128 to the file.
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(InFile(file, "frame"), "128");
}

TEST(PrefStore, TheFramesHandOverReachesTheFileWithoutWakingTheWriter) {
    using namespace std::chrono_literals;
    using Clock = PrefStore::Clock;
    ScratchFolder folder("prefs-alarm");
    const std::string file = folder.File("save.db");
    constexpr auto kInterval = 50ms;
    // Runs on real time with a short interval, as the writer's own alarm is what is being tested.
    PrefStore store(file, DamagedSave::Refuse, kInterval);
    store.SetInt("frame", 1);
    const Clock::time_point woken = Clock::now();
    store.CommitNow();  // wakes the writer, which then sets its alarm for the next hand-over
    WaitForCommits(store, 1);
    // Taken after the first commit, so that later wake-ups can be told apart from the one
    // CommitNow caused.
    const std::uint64_t wakeUps = store.WriterWakeUps();

    // Lets the interval since the first commit run out, so the next CommitFrame is due to hand its
    // change over.
    std::this_thread::sleep_for(kInterval + 10ms);
    const Clock::time_point handedOver = Clock::now();
    store.SetInt("frame", 2);
    store.CommitFrame();  // the routine hand-over: nothing else follows it
    // The writer's alarm, not another call, brings it to the file.
    for (int i = 0; i < 2000 && InFile(file, "frame") != "2"; ++i)
        std::this_thread::sleep_for(1ms);
    EXPECT_EQ(InFile(file, "frame"), "2");
    EXPECT_EQ(store.Commits(), 2u);
    // Unless the test overslept the alarm, when the hand-over rightly wakes the writer.
    if (handedOver - woken < kInterval + engine::PrefWriter::kSlack) {
        // An unchanged count means that the writer found the second change when its alarm went off
        // and was not woken for it.
        EXPECT_EQ(store.WriterWakeUps(), wakeUps);
    }
}

TEST(PrefStore, HandingOverNeverWaitsForACommitInProgress) {
    ScratchFolder folder("prefs-nowait");
    const std::string file = folder.File("save.db");
    PrefStore store(file);
    LogCapture log;
    {
        // The writer waits up to two seconds for this lock; the frames must not.
        engine::SqliteConnection other(file, engine::SqliteOpenMode::ReadWrite, 0);
        // BEGIN IMMEDIATE takes SQLite's write lock at once, before anything is written, so the
        // store's writer cannot commit until the ROLLBACK.
        other.Execute("BEGIN IMMEDIATE");
        for (int frame = 0; frame < 100; ++frame) {
            store.SetInt("frame", frame);
            store.SetString("label", "frame " + std::to_string(frame));
            // CommitNow does not wait for the interval, so all 100 frames ask for a commit while
            // the lock is held.
            store.CommitNow();
        }
        // Had a hand-over waited, the first commit would have given up and been reported.
        EXPECT_EQ(store.Commits(), 0u);
        EXPECT_TRUE(log.errors.empty());
        other.Execute("ROLLBACK");
    }
    // With the lock gone, one Save must bring the newest value of each key, although none of the
    // earlier hand-overs reached the file.
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(InFile(file, "frame"), "99");
    EXPECT_EQ(InFile(file, "label"), "frame 99");
}

TEST(PrefStore, AFileOfTheFirstFormatIsUpgradedWithItsValues) {
    ScratchFolder folder("prefs-format1");
    const std::string file = folder.File("save.db");
    {
        engine::SqliteConnection old(file, engine::SqliteOpenMode::ReadWriteCreate);
        // Builds a file of format 1 by hand: types stored as words under a CHECK constraint, and
        // user_version set to 1 to mark the format.
        old.Execute(
            "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL,"
            " type TEXT NOT NULL CHECK (type IN ('int','float','string')), value);"
            "INSERT INTO prefs VALUES ('Good_0_0', 'int', 42), ('gamePlayTime', 'float', 2.5),"
            " ('name', 'string', 'salon');"
            "PRAGMA user_version = 1;");
    }
    {
        PrefStore store(file);
        EXPECT_EQ(store.GetInt("Good_0_0"), 42);
        // A write after the upgrade shows that the converted table takes new values as well as
        // keeping the old ones.
        store.SetString("name", "salon 2");
    }
    engine::SqliteConnection reader(file, engine::SqliteOpenMode::ReadOnly);
    EXPECT_EQ(reader.QueryText("PRAGMA user_version"), "2");
    // sqlite_master holds the text of the CREATE statement, so a missing CHECK shows that the
    // table itself was changed and not just its version number.
    EXPECT_EQ(reader.QueryText("SELECT sql FROM sqlite_master WHERE name = 'prefs'").find("CHECK"),
              std::string::npos);
    PrefStore reopened(file, DamagedSave::Refuse);
    EXPECT_EQ(reopened.GetInt("Good_0_0"), 42);
    EXPECT_EQ(reopened.GetFloat("gamePlayTime"), 2.5f);
    EXPECT_EQ(reopened.GetString("name"), "salon 2");
}

// Returns a real save whose later part is overwritten. The 400 values of 40 characters take at
// least 16000 bytes, well past the first 4096. Every third byte from offset 4104 on is replaced,
// while the start of the file with its SQLite header stays intact, so the damage does not show in
// the header.
std::string DatabaseWithClobberedPage(const std::string& file) {
    {
        PrefStore store(file);
        for (int i = 0; i < 400; ++i)
            store.SetString("key" + std::to_string(i), std::string(40, 'v'));
    }
    std::string bytes = ScratchFolder::Read(file);
    for (std::size_t i = 4096 + 8; i < bytes.size(); i += 3) bytes[i] = '\x5a';
    return bytes;
}

// Returns a sound SQLite file whose prefs table has other columns. The store has to treat it as
// damaged although SQLite itself has no complaint.
std::string DatabaseWithAnotherPrefsTable(const std::string& file) {
    {
        engine::SqliteConnection other(file, engine::SqliteOpenMode::ReadWriteCreate);
        other.Execute("CREATE TABLE prefs (name TEXT, data BLOB)");
    }
    return ScratchFolder::Read(file);
}

TEST(PrefStore, DamagedFileIsKeptAsideAndANewStoreStarts) {
    // The length is given because the header's 16th byte is a NUL, which would otherwise be cut
    // off.
    const std::string sqliteHeader("SQLite format 3\0", 16);
    using MakeDamaged = std::function<std::string(const std::string& file)>;
    const std::vector<std::pair<std::string, MakeDamaged>> damaged = {
        {"text", [](const std::string&) { return std::string("this is not a database\n"); }},
        {"truncated database",
         [&](const std::string&) { return sqliteHeader + std::string(84, '\x7f'); }},
        {"clobbered page", DatabaseWithClobberedPage},
        {"another prefs table", DatabaseWithAnotherPrefsTable},
    };
    for (const auto& [what, make] : damaged) {
        SCOPED_TRACE(what);
        ScratchFolder folder("prefs-damaged");
        const std::string file = folder.File("save.db");
        const std::string bytes = make(file);
        // Needed for each kind: the first two makers create no file, and the clobbered bytes exist
        // only in memory until now.
        ScratchFolder::Write(file, bytes);
        // SQLite looks for its journal under this name, so a stale one has to move aside with its
        // database and not be left beside the new file.
        ScratchFolder::Write(file + "-wal", "stale journal");
        LogCapture log;
        {
            PrefStore store(file);
            ASSERT_TRUE(store.KeptAside().has_value());
            const std::string aside = *store.KeptAside();
            // rfind from position 0 finds a match only at the very start, so this tests for a
            // prefix.
            EXPECT_EQ(aside.rfind(file + ".corrupt-", 0), 0u) << aside;
            EXPECT_EQ(ScratchFolder::Read(aside), bytes);
            EXPECT_EQ(ScratchFolder::Read(aside + "-wal"), "stale journal");
            ASSERT_EQ(log.errors.size(), 1u);
            EXPECT_NE(log.errors[0].find(aside), std::string::npos) << log.errors[0];
            EXPECT_TRUE(store.Entries().empty());
            store.SetInt("fresh", 1);
        }
        // The replacement must be a proper save: Refuse would throw on a damaged file, and nothing
        // is moved aside this time.
        PrefStore reopened(file, DamagedSave::Refuse);
        EXPECT_EQ(reopened.GetInt("fresh"), 1);
        EXPECT_FALSE(reopened.KeptAside().has_value());
    }
}

TEST(PrefStore, DamagedFileCanBeRefusedAndLeftAsItIs) {
    ScratchFolder folder("prefs-refuse");
    const std::string file = folder.File("save.db");
    ScratchFolder::Write(file, "garbage");
    try {
        PrefStore store(file, DamagedSave::Refuse);
        FAIL() << "opened a damaged file";
    } catch (const engine::PrefStoreError& error) {
        EXPECT_TRUE(error.Damaged());
        EXPECT_NE(std::string(error.what()).find(file), std::string::npos) << error.what();
    }
    EXPECT_EQ(ScratchFolder::Read(file), "garbage");
    // One entry in the folder means that the refusal left neither a copy nor a journal file
    // behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
}

TEST(PrefStore, MissingFolderIsAnErrorNamingTheFile) {
    const std::string file = "/nonexistent-salon-folder/save.db";
    try {
        PrefStore store(file);
        FAIL() << "opened " << file;
    } catch (const engine::PrefStoreError& error) {
        // A file that cannot be opened is not a damaged one, so the store throws even under the
        // default policy, which otherwise starts a new file.
        EXPECT_FALSE(error.Damaged());
        EXPECT_NE(std::string(error.what()).find(file), std::string::npos) << error.what();
    }
}

TEST(PrefStore, AWriteTheFileRefusesIsReportedAndKeptUntilItSucceeds) {
    ScratchFolder folder("prefs-locked");
    const std::string file = folder.File("save.db");
    PrefStore store(file);
    LogCapture log;
    {
        // Another program holds the write lock for longer than the store waits.
        engine::SqliteConnection other(file, engine::SqliteOpenMode::ReadWrite, 0);
        other.Execute("BEGIN IMMEDIATE");
        store.SetInt("Good_0_0", 10);
        store.SetString("name", "kept");
        // Save reports the failure to its caller, and the log gets one error that names the file.
        EXPECT_FALSE(store.Save());
        ASSERT_EQ(log.errors.size(), 1u);
        EXPECT_NE(log.errors[0].find(file), std::string::npos) << log.errors[0];
        // Overrides the 10 of the failed write, while "name" is not set again. The final Save must
        // therefore combine both: 11 from this change and "kept" from the one that failed.
        store.SetInt("Good_0_0", 11);
        store.CommitFrame();
        other.Execute("ROLLBACK");
    }
    EXPECT_TRUE(store.Save());
    PrefStore reader(file, DamagedSave::Refuse);
    EXPECT_EQ(reader.GetInt("Good_0_0"), 11);
    EXPECT_EQ(reader.GetString("name"), "kept");
}
