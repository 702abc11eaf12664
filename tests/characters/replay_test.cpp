/*
 * Checks that recorded input alone reproduces a run: one salon is walked around while recording to
 * a file, then a second one is fed that file and has to end at exactly the same position.
 */
#include <gtest/gtest.h>

#include <string>

#include "characters/player/client_character_entity.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/input/script_input_backend.h"
#include "engine/time/time.h"
#include "support/salon_harness.h"
#include "support/scratch_folder.h"

namespace {

using engine::Vector3;

Vector3 PlayerPosition() {
    const ClientCharacterEntity* player = ClientCharacterEntity::Current();
    // The far-off fallback cannot pass unnoticed: if both runs had no player, the distance walked
    // would be 0 and the check for more than 5 would fail.
    return player != nullptr ? player->CachedTransform()->Position() : Vector3(1e9f, 0.f, 0.f);
}

// A run whose input was recorded, replayed from the file in a new game, ends where it ended.
TEST(PlayerReplay, ARecordedWalkReplaysToTheSameFinalPosition) {
    ScratchFolder folder("salon-player-replay");
    const std::string path = folder.File("walk.txt");
    constexpr int kFrames = 400;
    Vector3 recorded;
    Vector3 start;
    {
        testsupport::SalonHarness salon;
        // Recording starts before the battle is reached, so the start-up input is in the file too
        // and the replay needs no RunToBattle.
        engine::Input::StartRecording(path);
        ASSERT_TRUE(salon.RunToBattle());
        start = PlayerPosition();
        salon.HoldStick({1.f, 0.4f}, 60);
        salon.Drag({100.f, 500.f}, {60.f, 420.f}, 50);
        salon.HoldStick({-0.3f, -1.f}, 45);
        while (engine::Time::FrameCount() < kFrames) salon.Step();
        recorded = PlayerPosition();
        engine::Input::StopRecording();
    }
    testsupport::SalonHarness replay;
    auto* backend = dynamic_cast<engine::ScriptInputBackend*>(engine::Input::Backend());
    ASSERT_NE(backend, nullptr);
    backend->Load(path);
    while (engine::Time::FrameCount() < kFrames) replay.Step();
    EXPECT_GT(Vector3::Distance(recorded, start), 5.f) << "the walk went somewhere";
    // Compared without tolerance, at the same frame count in both runs.
    EXPECT_EQ(PlayerPosition(), recorded);
}

}  // namespace
