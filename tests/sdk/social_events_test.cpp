/*
 * Checks that social events sent before the SDK is ready are kept and delivered later. Two tests
 * use a hand-driven SDK whose answer to Init is held back until the test gives it, so success and
 * failure can be placed exactly between other calls. The last test goes through the SDKBundle
 * facade and the desktop SDK and reads the result from the event file, with one frame run by hand
 * to make it ready.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "sdk/analytics/analytics_manager.h"
#include "sdk/analytics/social_events_mgr.h"
#include "sdk_fixture.h"

namespace {

using Kivrano::EventParams;
using Kivrano::SocialEventsMgr;

// A social SDK that answers its initialization when the test says so.
struct ManualSocialSdk final : Kivrano::ISocialSdk {
    // Belongs to the fixture, so the record can be read without going through the SDK.
    std::vector<std::string>* sent;
    std::function<void()> answer;
    bool initialized = false;
    int activations = 0;

    explicit ManualSocialSdk(std::vector<std::string>* log) : sent(log) {}
    bool IsInitialized() const override { return initialized; }
    // Keeps the callback instead of calling it, which leaves the manager waiting for Answer.
    void Init(std::function<void()> done, std::function<void(bool)>) override {
        answer = std::move(done);
    }
    void SetAutoLogAppEventsEnabled(bool) override {}
    void ActivateApp() override { ++activations; }
    void LogAppEvent(const std::string& name, const EventParams& params) override {
        std::string line = name;
        // Writes the parameters behind the name, so level 3 on complex_a becomes "complex_a
        // level=3" and one comparison covers both.
        for (const auto& [key, value] : params)
            line += " " + key + "=" + Kivrano::EventSink::Text(value);
        sent->push_back(line);
    }
    void LogPurchase(float, const std::string&, const EventParams&) override {
        sent->push_back("purchase");
    }
    // The flag is set before the callback runs, so the manager can see the outcome through
    // IsInitialized. Init must have been called first: calling an empty std::function throws.
    void Answer(bool succeeded) {
        initialized = succeeded;
        answer();
    }
};

class SocialEventsTest : public sdktest::SdkTest {
protected:
    // Builds the manager on first use. The manager takes ownership of the SDK, so the raw pointer
    // is taken before the move and is usable as long as the manager keeps the SDK.
    SocialEventsMgr& Manager() {
        if (!manager) {
            auto sdk = std::make_unique<ManualSocialSdk>(&sent);
            social = sdk.get();
            manager = std::make_unique<SocialEventsMgr>(std::move(sdk));
        }
        return *manager;
    }
    // Declared before manager and therefore destroyed after it, so the SDK's pointer to this log
    // does not outlive it.
    std::vector<std::string> sent;
    ManualSocialSdk* social = nullptr;
    std::unique_ptr<SocialEventsMgr> manager;
};

TEST_F(SocialEventsTest, EventsSentBeforeReadyArriveOnceInOrderAfterReady) {
    // This local hides the fixture's member of the same name; the SDK is reached as this->social
    // below.
    SocialEventsMgr& social = Manager();
    social.Log_Event("first_plain");
    social.Log_Event("complex_a", EventParams{{"level", std::int64_t{3}}});
    social.Log_Event("second_plain");
    social.Log_Event("complex_b", EventParams{{"item", std::string("comb")}});
    social.Init();
    EXPECT_TRUE(sent.empty());

    this->social->Answer(true);
    // Plain events and events with parameters wait in separate lists. The order holds within each
    // list, and the plain ones go out first, although the calls alternated.
    EXPECT_EQ(sent, (std::vector<std::string>{"first_plain", "second_plain", "complex_a level=3",
                                              "complex_b item=comb"}));
    EXPECT_EQ(this->social->activations, 1);
    EXPECT_TRUE(social.storedEvent.empty() && social.storedComplexEvent.empty());

    social.Log_Event("after");
    social.TrackStoredEvent();  // nothing left to send twice
    EXPECT_EQ(sent.back(), "after");
    // Four buffered events plus "after" make five; a resend would raise the count.
    EXPECT_EQ(sent.size(), 5u);
}

TEST_F(SocialEventsTest, AFailedStartIsLoggedAndKeepsTheEvents) {
    SocialEventsMgr& social = Manager();
    social.Log_Event("kept");
    social.Init();
    this->social->Answer(false);
    // The flag is set after a failed start too, so it does not mean that the SDK is ready.
    EXPECT_TRUE(social.isInit);
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(social.storedEvent, std::vector<std::string>{"kept"});
    EXPECT_TRUE(Logged(engine::LogLevel::Error, "Failed to Initialize the Social SDK"));
}

TEST_F(SocialEventsTest, TheDesktopSdkBuffersUntilItsFirstFrameThenWritesTheFile) {
    // Through the facade and the desktop SDK: ready one frame after Init.
    engine::Scene scene("Social");
    engine::Scene::SetActive(&scene);
    Kivrano::SDKBundle::TrackSocialEvent("early", EventParams{});
    Kivrano::SDKBundle::TrackSocialEvent("early_param", "place", "shop");
    Kivrano::SDKBundle::TrackSocialPurchaseEvent(1.5f, "USD", {});  // dropped: not ready
    SocialEventsMgr::Instance().Init();
    EXPECT_TRUE(Names("social").empty());
    // One frame by hand: time moves on first, then the routines run, and the desktop SDK becomes
    // ready in them.
    engine::Time::BeginFrame(1.0 / 60.0);
    engine::RoutineScheduler::RunFrame();
    Kivrano::SDKBundle::TrackSocialEvent("late", "place", "");
    // The purchase sent too early is missing, unlike the early events, which were kept.
    EXPECT_EQ(Names("social"),
              (std::vector<std::string>{"activate_app", "early", "early_param", "late"}));
    // Index 2 is early_param in the order checked above.
    EXPECT_EQ(Sent()[2].Param("place"), "shop");
    // The base TearDown resets neither the routines nor the time, so both are cleared here for the
    // next test.
    SocialEventsMgr::DestroyInstance();
    engine::RoutineScheduler::Clear();
    engine::Time::Reset();
}

}  // namespace
