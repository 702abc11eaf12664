/*
 * Checks the first-login flag, the sound and vibration switches and the rating request of
 * DataSystem. The haptics and the rating prompt are replaced by doubles that report through
 * pointers into the fixture or the test, and mute states are read back from the sound groups added
 * in set-up. Settings pass through PlayerPrefs, so a test can prepare a value before Load or
 * inspect what a setter saved.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "economy/data_system.h"
#include "economy/economy_fixture.h"
#include "engine/app/rating_prompt.h"
#include "engine/core/destroy_queue.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/haptics/haptics.h"
#include "framework/core/setting/i_setting_manager.h"
#include "framework/core/sound/i_sound_group_helper.h"
#include "framework/core/sound/i_sound_manager.h"
#include "framework/core/sound/sound_group.h"
#include "framework/runtime/components/default_setting_helper.h"

namespace {

using economytest::EconomyTest;

// Install takes ownership of this object, so the list it fills lives in the fixture, where a test
// can still read it.
struct CountingHaptics final : engine::Haptics {
    std::vector<engine::HapticPreset>* played;
    explicit CountingHaptics(std::vector<engine::HapticPreset>* list) : played(list) {}
    void Play(engine::HapticPreset preset) override { played->push_back(preset); }
};

// The counter is a local of the test, so ShowRate must not be called on this object once the test
// body has returned.
struct CountingPrompt final : engine::RatingPrompt {
    int* shown;
    explicit CountingPrompt(int* counter) : shown(counter) {}
    void ShowRate() override { ++*shown; }
};

class SystemTest : public EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        // In place before a test creates its DataSystem, because bringing one up already plays a
        // preset.
        engine::Haptics::Install(std::make_unique<CountingHaptics>(&played));
        SettingsTestSupport();
        auto* sound = Loomkit::LoomkitEntry::GetModule<Loomkit::ISoundManager>();
        // Muted dereferences the group it looks up, so both names have to be added before a test
        // asks about them.
        sound->AddSoundGroup("EFF", false, false, 1, &groupHelper);
        sound->AddSoundGroup("BGM", false, false, 1, &groupHelper);
    }
    // The base fixture is taken down while the scene and the doubles still exist. Installing null
    // at the end drops the haptics double before the list it points to is destroyed with the
    // fixture.
    void TearDown() override {
        EconomyTest::TearDown();
        scene.reset();
        engine::DestroyQueue::Clear();
        engine::Haptics::Install(nullptr);
        engine::RatingPrompt::Install(nullptr);
    }
    static bool Muted(const char* group) {
        return Loomkit::LoomkitEntry::GetModule<Loomkit::ISoundManager>()
            ->GetSoundGroup(group)
            ->Mute();
    }
    void SettingsTestSupport() {
        helperObject = engine::GameObject::Create("Setting Helper");
        Loomkit::LoomkitEntry::GetModule<Loomkit::ISettingManager>()->SetSettingHelper(
            helperObject->AddComponent<LoomkitRuntime::DefaultSettingHelper>());
    }

    // Built together with the fixture, so the scene is there before SetUp creates the helper
    // object.
    std::unique_ptr<engine::Scene> scene = std::make_unique<engine::Scene>("System");
    engine::GameObject* helperObject = nullptr;

    std::vector<engine::HapticPreset> played;
    struct GroupHelper final : Loomkit::ISoundGroupHelper {
    } groupHelper;
};

TEST_F(SystemTest, OnlyTheVeryFirstLaunchIsAFirstLogin) {
    const bool expected[] = {true, false, false};
    for (const bool firstLogin : expected) {
        DataSystem system;
        system.Init();
        system.Load();
        EXPECT_EQ(system.IsFirstLogin(), firstLogin);
        // The saved flag is already 0 while the first session still answers true, so the answer is
        // settled during start-up and does not follow the key afterwards.
        EXPECT_EQ(engine::PlayerPrefs::GetInt("isFirstLogin", -1), 0);
        // The nodes are emptied but PlayerPrefs is left alone, so the next pass behaves like a
        // later launch on the same save.
        Nodes().Clear();
    }
}

TEST_F(SystemTest, SoundOffMutesTheEffectsButNotTheMusicAndIsRemembered) {
    // Written before Load so that the effects group starts out muted from the saved value.
    engine::PlayerPrefs::SetInt("isSound", 0);
    DataSystem system;
    system.Init();
    system.Load();
    EXPECT_TRUE(Muted("EFF"));
    // Without an argument the call takes sound from off to on here, and the saved value from 0 to
    // 1.
    system.SetSound();
    EXPECT_FALSE(Muted("EFF"));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("isSound"), 1);
    system.SetSound(false);
    EXPECT_TRUE(Muted("EFF"));
    EXPECT_FALSE(Muted("BGM"));
}

TEST_F(SystemTest, VibrationPlaysPresetsOnlyWhileOnAndTheRatingGoesToThePrompt) {
    int shown = 0;
    engine::RatingPrompt::Install(std::make_unique<CountingPrompt>(&shown));
    DataSystem system;
    system.Init();
    system.Load();
    EXPECT_EQ(played, std::vector<engine::HapticPreset>{engine::HapticPreset::Selection})
        << "once at start";
    // Vibration is on with no key saved: Success below is played before anything has been written.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("isVibration"));
    system.PlayVibrate(engine::HapticPreset::Success);
    // This switches vibration from on to off, so Failure never reaches the list and 0 is saved.
    system.SetVibration();
    system.PlayVibrate(engine::HapticPreset::Failure);
    EXPECT_EQ(played, (std::vector<engine::HapticPreset>{engine::HapticPreset::Selection,
                                                         engine::HapticPreset::Success}));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("isVibration", -1), 0);
    system.GoToLike();
    EXPECT_EQ(shown, 1);
}

}  // namespace
