/*
 * Gives SDK tests a private event file and a record of the log, and undoes the SDK's process-wide
 * state afterwards. Events sent during a test are written by the sink to a file in a scratch
 * folder, and the helpers parse that file again to see what was sent. A derived fixture calls the
 * base SetUp before its own work and the base TearDown after it.
 */
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/assets/resources.h"
#include "engine/core/logger.h"
#include "engine/core/scene.h"
#include "engine/json/json_value.h"
#include "engine/routine/routine_scheduler.h"
#include "engine/time/time.h"
#include "sdk/analytics/analytics_manager.h"
#include "sdk/analytics/attribution_mgr.h"
#include "sdk/analytics/event_sink.h"
#include "sdk/analytics/social_events_mgr.h"
#include "sdk/bundle/sdk_bundle.h"
#include "support/scratch_folder.h"

namespace sdktest {

// One event line of the sink, parsed back.
struct SentEvent {
    std::string service;
    std::string event;
    engine::JsonValue params;

    // Gives an empty text both for a missing key and for a value that is not a string, so a test
    // cannot tell the two apart here.
    std::string Param(const char* key) const {
        const engine::JsonValue* value = params.Find(key);
        return value != nullptr && value->IsString() ? value->AsString() : std::string();
    }
};

// The SDK layer on a fresh event file, with the lines the engine log gets captured.
class SdkTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Resources::SetRoot(SALON_ASSETS_DIR);
        Kivrano::EventSink::Open(sinkFile);
        engine::Logger::SetCapture(&SdkTest::Capture, this);
    }
    // The capture goes first because it points at this fixture; lines logged by the remaining
    // steps are not recorded. Dropping the analytics SDK matters when it is a member of a derived
    // fixture, which dies right after this.
    void TearDown() override {
        engine::Logger::SetCapture(nullptr, nullptr);
        Kivrano::EventSink::Close();
        Kivrano::AnalyticsManager::UseSdk(nullptr);
        Kivrano::SocialEventsMgr::DestroyInstance();
        Kivrano::AttributionMgr::DestroyInstance();
        Kivrano::SDKBundle::SetSettings(nullptr);
        Kivrano::SDKBundle::InstallAdLayer(nullptr);
        Kivrano::SDKBundle::SetAdSwitches({});
    }

    // Every valid line so far; a line that is not one JSON object fails the test.
    std::vector<SentEvent> Sent() const {
        // The file is read from the start on each call, so the result holds what was written up to
        // now, in order of sending.
        std::vector<SentEvent> events;
        std::ifstream in(sinkFile);
        for (std::string line; std::getline(in, line);) {
            const engine::JsonValue json = engine::JsonValue::Parse(line, sinkFile);
            EXPECT_TRUE(json.IsObject() && json.Find("t") && json.Find("t")->IsInteger()) << line;
            events.push_back({json.Find("service")->AsString(), json.Find("event")->AsString(),
                              *json.Find("params")});
        }
        return events;
    }
    std::vector<std::string> Names(const char* service) const {
        std::vector<std::string> names;
        for (const SentEvent& e : Sent())
            if (e.service == service) names.push_back(e.event);
        return names;
    }
    // The level must match exactly, while the text may stand anywhere in the line.
    bool Logged(engine::LogLevel level, const std::string& text) const {
        for (const auto& [lineLevel, line] : logLines)
            if (lineLevel == level && line.find(text) != std::string::npos) return true;
        return false;
    }

    // Declared before sinkFile, whose initializer needs the folder; members are built in this
    // order.
    ScratchFolder folder{"salon-sdk"};
    std::string sinkFile = folder.File("events.jsonl");
    std::vector<std::pair<engine::LogLevel, std::string>> logLines;

private:
    // The logger takes a plain function, so the fixture arrives as context. The text is copied
    // because a string_view does not own it.
    static void Capture(engine::LogLevel level, std::string_view message, void* context) {
        static_cast<SdkTest*>(context)->logLines.emplace_back(level, std::string(message));
    }
};

}  // namespace sdktest
