/*
 * Checks the path of an event from the bundle's tracking calls through the analytics manager to
 * the lines of the event sink. The sink tests look at the written text and at the open and closed
 * states of its file. The others call the bundle and read back what was sent, to pin down how
 * names are joined with colons, when an error is logged and which events come in pairs.
 */
#include <gtest/gtest.h>

#include "engine/json/json_value.h"
#include "sdk/analytics/desktop_analytics_sdk.h"
#include "sdk/analytics/event_sink.h"
#include "sdk_fixture.h"

namespace {

using Kivrano::AnalyticsManager;
using Kivrano::EventSink;
using Kivrano::SDKBundle;
using sdktest::SdkTest;

class AnalyticsTest : public SdkTest {
protected:
    void SetUp() override {
        SdkTest::SetUp();
        // The manager is given a pointer to a member of the test, so events must not be sent
        // through it once the test object is gone.
        AnalyticsManager::UseSdk(&analytics);
    }
    Kivrano::DesktopAnalyticsSdk analytics;
};

TEST(EventSinkTest, LinesAreOneJsonObjectWithEveryKindOfValue) {
    // The time stamp does not fit in 32 bits, so a sink or parser that narrowed it would fail the
    // first comparison. Quotes, tab, newline, backslash and a control character each need escaping
    // in JSON.
    const std::string line = EventSink::Line(1700000000123, "social", "a \"quoted\"\tname\n",
                                             {{"text", std::string("x\\y\x01")},
                                              {"int", std::int64_t{-5}},
                                              {"double", 0.0015},
                                              {"flag", true}});
    const engine::JsonValue json = engine::JsonValue::Parse(line, "line");
    EXPECT_EQ(json.Find("t")->AsInteger(), 1700000000123);
    EXPECT_EQ(json.Find("service")->AsString(), "social");
    EXPECT_EQ(json.Find("event")->AsString(), "a \"quoted\"\tname\n");
    const engine::JsonValue& params = *json.Find("params");
    EXPECT_EQ(params.Find("text")->AsString(), "x\\y\x01");
    EXPECT_EQ(params.Find("int")->AsInteger(), -5);
    EXPECT_DOUBLE_EQ(params.Find("double")->AsNumber(), 0.0015);
    EXPECT_TRUE(params.Find("flag")->AsBool());
    // The log holds one object per line, so the newline inside the event name must appear escaped
    // and never as a raw line break.
    EXPECT_EQ(line.find('\n'), std::string::npos);
}

TEST(EventSinkTest, NothingIsWrittenWithoutAFile) {
    ScratchFolder folder("salon-sink");
    // Closes whatever may still be open, so that the first write surely has no file to go to.
    EventSink::Close();
    EventSink::Write("analytics", "lost");
    EventSink::Open(folder.File("a.jsonl"));
    EventSink::Write("analytics", "kept");
    EventSink::Close();
    EventSink::Write("analytics", "lost");
    // Read after the Close, when the line is on disk. Both "lost" writes, one before the Open and
    // one after the Close, must have left no trace.
    const std::string text = ScratchFolder::Read(folder.File("a.jsonl"));
    EXPECT_NE(text.find("\"kept\""), std::string::npos);
    EXPECT_EQ(text.find("lost"), std::string::npos);
    // Open does not create missing folders; a path it cannot open is an exception, unlike a write
    // without a file, which is silently dropped.
    EXPECT_THROW(EventSink::Open(folder.File("no/such/dir/a.jsonl")), std::runtime_error);
}

TEST_F(AnalyticsTest, DesignEventNamesJoinTheirValues) {
    SDKBundle::GameLevelEvent(2, 7);
    SDKBundle::GameProductionEvent(1, 3);
    // The parameter form sends one event per pair, giving name:a:1 and name:b:2. The list form
    // below joins its entries into a single event, and its middle entry leaves no doubled colon:
    // skip:x:y.
    SDKBundle::TrackCustomEvent(
        "name", Kivrano::EventParams{{"a", std::int64_t{1}}, {"b", std::int64_t{2}}});
    SDKBundle::TrackCustomEvent("skip", std::vector<std::string>{"x", "", "y"});
    EXPECT_EQ(Names("analytics"), (std::vector<std::string>{"level:2:7", "production:1:3",
                                                            "name:a:1", "name:b:2", "skip:x:y"}));
    for (const auto& e : Sent()) EXPECT_EQ(e.Param("kind"), "design");
}

// Names and log lines are built in kept buffers: a short event after a long one must not
// carry anything of the long one.
TEST_F(AnalyticsTest, AShortEventAfterALongOneKeepsItsOwnNameAndLogLine) {
    // The long name goes first so that leftovers would show: a buffer not cut back could turn m:5
    // into something ending in the old text. The last event has no values and must end without a
    // colon.
    SDKBundle::TrackCustomEvent("minutes_thousand", std::vector<std::string>{"1234", "extra"});
    SDKBundle::TrackCustomEvent("m", std::vector<std::string>{"5"});
    SDKBundle::TrackCustomEvent("plain", std::vector<std::string>{});
    EXPECT_EQ(Names("analytics"),
              (std::vector<std::string>{"minutes_thousand:1234:extra", "m:5", "plain"}));
    std::vector<std::string> sentLines;
    // Other lines are logged as well, so only those that announce a sent event are kept, in the
    // order they were logged.
    for (const auto& [level, line] : logLines)
        if (line.find("Event sent: ") != std::string::npos) sentLines.push_back(line);
    EXPECT_EQ(sentLines, (std::vector<std::string>{
                             " KivSDKBundle/KivranoAnalytics: Event sent: minutes_thousand:1234:extra",
                             " KivSDKBundle/KivranoAnalytics: Event sent: m:5",
                             " KivSDKBundle/KivranoAnalytics: Event sent: plain"}));
}

TEST_F(AnalyticsTest, MoreThanFourValuesAreReportedAndStillSent) {
    // Four values are the largest list without a complaint. The fifth causes the error line but is
    // neither dropped nor cut off, as the second name shows.
    SDKBundle::TrackCustomEvent("five", std::vector<std::string>{"1", "2", "3", "4"});
    EXPECT_FALSE(Logged(engine::LogLevel::Error, "Event Error"));
    SDKBundle::TrackCustomEvent("five", std::vector<std::string>{"1", "2", "3", "4", "5"});
    EXPECT_TRUE(Logged(engine::LogLevel::Error,
                       " KivSDKBundle/Event Error: More than  4 events count, please use other "
                       "methods!"));
    EXPECT_EQ(Names("analytics"), (std::vector<std::string>{"five:1:2:3:4", "five:1:2:3:4:5"}));
}

TEST_F(AnalyticsTest, ProgressionEventsComeWithTheirDesignEvent) {
    SDKBundle::OnGameStarted("1");
    SDKBundle::GameSuccess("2", "50");
    SDKBundle::GameFailed("3");
    const auto sent = Sent();
    // Three calls give six events. The size is asserted because the loop reads up to index 5.
    ASSERT_EQ(sent.size(), 6u);
    const struct {
        const char* status;
        const char* p1;
        const char* p2;
        const char* design;
    } expected[] = {{"start", "1", "", "Game_Started:1"},
                    {"complete", "2", "50", "Game_Success:2:50"},
                    {"fail", "3", "", "Game_Failed:3"}};
    // Each progression event sits at an even index with its design event right behind: for i = 1,
    // sent[2] is "complete" and sent[3] is Game_Success:2:50.
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(sent[2 * i].event, "progression");
        EXPECT_EQ(sent[2 * i].Param("status"), expected[i].status);
        EXPECT_EQ(sent[2 * i].Param("progression01"), expected[i].p1);
        EXPECT_EQ(sent[2 * i].Param("progression02"), expected[i].p2);
        EXPECT_EQ(sent[2 * i + 1].event, expected[i].design);
    }
}

}  // namespace
