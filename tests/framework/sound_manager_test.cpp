/*
 * Tests the sound manager alone, with fake helpers in place of real audio, to pin down which agent
 * a new sound gets and what happens when it cannot get one. The fixture registers a protected
 * group with one agent and an open group with ten, and hands a fake channel to each agent. Tests
 * play dummy clips, change the fakes directly to imitate a finished sound or a refused asset, and
 * read back serial ids, mute and volume. Play parameters come from a global reference pool, whose
 * use count shows whether the manager gave them back.
 */
#include "framework/core/sound/sound_manager.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/base/loomkit_exception.h"
#include "framework/core/pool/reference_pool.h"

using Loomkit::PlaySoundParams;
using Loomkit::SoundManager;

namespace {

// The clips are shared pointers that free themselves, so releasing an asset needs no work here.
class FakeSoundHelper : public Loomkit::ISoundHelper {
public:
    void ReleaseSoundAsset(const std::shared_ptr<const void>&) override {}
};

class FakeGroupHelper : public Loomkit::ISoundGroupHelper {};

// A channel that plays until told to stop.
class FakeAgentHelper : public Loomkit::ISoundAgentHelper {
public:
    bool IsPlaying() const override { return playing; }
    float Length() const override { return 1; }
    float Time() const override { return time; }
    void Time(float value) override { time = value; }
    bool Mute() const override { return mute; }
    void Mute(bool value) override { mute = value; }
    bool Loop() const override { return loop; }
    void Loop(bool value) override { loop = value; }
    int Priority() const override { return priority; }
    void Priority(int value) override { priority = value; }
    float Volume() const override { return volume; }
    void Volume(float value) override { volume = value; }
    // From pitch to Doppler level the getters answer constants and the setters drop the value, as
    // no test looks at these settings.
    float Pitch() const override { return 1; }
    void Pitch(float) override {}
    float PanStereo() const override { return 0; }
    void PanStereo(float) override {}
    float SpatialBlend() const override { return 0; }
    void SpatialBlend(float) override {}
    float MaxDistance() const override { return 100; }
    void MaxDistance(float) override {}
    float DopplerLevel() const override { return 1; }
    void DopplerLevel(float) override {}
    void Play(float) override { playing = true; }
    void Stop(float) override { playing = false; }
    void Pause(float) override {}
    void Resume(float) override {}
    void Reset() override {}
    // The clip is stored even when it is refused; only the return value tells the manager that
    // loading failed.
    bool SetSoundAsset(const std::shared_ptr<const void>& asset) override {
        clip = asset;
        return acceptsAssets;
    }

    // Tests write this directly: setting it to false looks to the manager like a sound that has
    // run out, without a call to Stop.
    bool playing = false;
    float time = 0;
    bool mute = false;
    bool loop = false;
    int priority = 0;
    float volume = 1;
    bool acceptsAssets = true;
    std::shared_ptr<const void> clip;
};

// Makes a new allocation per call, so two clips differ by address and a test can tell by pointer
// which one an agent holds.
std::shared_ptr<const void> Clip() { return std::make_shared<int>(0); }

class SoundManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        sound.SetSoundHelper(&soundHelper);
        AddGroup("BGM", true, 1);
        AddGroup("EFF", false, 10);
    }
    // The sound helper must be set before this runs, because adding an agent helper throws without
    // one. ASSERT_TRUE leaves only this function on failure, not the SetUp that called it.
    void AddGroup(const std::string& name, bool avoid, int agents) {
        ASSERT_TRUE(sound.AddSoundGroup(name, avoid, false, 1, &groupHelper));
        for (int i = 0; i < agents; ++i) {
            // The manager is given a raw pointer. Holding the fakes by unique_ptr keeps their
            // addresses fixed when the vector grows.
            auto& helper = agentHelpers.emplace_back(std::make_unique<FakeAgentHelper>());
            sound.AddSoundAgentHelper(name, helper.get());
        }
    }
    FakeAgentHelper& Agent(const std::string& group, int index) {
        // The cast is to a reference, so a helper of another type would throw std::bad_cast
        // instead of giving a null pointer. The index is not checked against the group's size.
        return dynamic_cast<FakeAgentHelper&>(
            sound.GetSoundGroup(group)->GetAllSoundAgents()[index]->Helper());
    }
    // Finds the pool by its type name and returns how many parameter objects are acquired but not
    // yet released. It also returns 0 if no pool has that name.
    static int PooledParamsInUse() {
        for (const auto& info : Loomkit::ReferencePool::GetAllReferencePoolInfos())
            if (info.TypeName() == "Loomkit::PlaySoundParams") return info.UsingReferenceCount();
        return 0;
    }

    SoundManager sound;
    FakeSoundHelper soundHelper;
    FakeGroupHelper groupHelper;
    std::vector<std::unique_ptr<FakeAgentHelper>> agentHelpers;
};

}  // namespace

TEST_F(SoundManagerTest, EleventhEffectReplacesTheEarliestOne) {
    std::vector<std::shared_ptr<const void>> clips;
    for (int i = 0; i < 11; ++i) {
        clips.push_back(Clip());
        EXPECT_EQ(sound.PlaySound(clips.back(), "EFF"), i + 1);
    }
    auto agents = sound.GetSoundGroup("EFF")->GetAllSoundAgents();
    EXPECT_EQ(agents[0]->SerialId(), 11);
    EXPECT_EQ(agents[0]->SoundAsset(), clips[10]);
    // Agents 1 to 9 keep serials 2 to 10, so the eleventh play disturbed agent 0 alone.
    for (int i = 1; i < 10; ++i) EXPECT_EQ(agents[i]->SerialId(), i + 1);

    // The next one goes to the agent that now holds the oldest clip (serial 2).
    sound.PlaySound(Clip(), "EFF");
    EXPECT_EQ(agents[1]->SerialId(), 12);
    // An agent that finished is taken before any playing one.
    Agent("EFF", 7).playing = false;
    // Serial 3 on agent 2 is now the oldest, so without the stopped agent 7 that one would have
    // been replaced.
    sound.PlaySound(Clip(), "EFF");
    EXPECT_EQ(agents[7]->SerialId(), 13);
}

TEST_F(SoundManagerTest, PriorityDecidesWhichPlayingAgentIsReplaced) {
    // Ten plays fill the ten agents in order, so agents 1 and 3 share the lowest priority, 1. The
    // new sound has priority 4: it may replace either of them, and agent 1 wins because its sound
    // started earlier.
    for (int priority : {5, 1, 3, 1, 5, 5, 5, 5, 5, 5}) {
        PlaySoundParams* params = PlaySoundParams::Create();
        params->Priority(priority);
        sound.PlaySound(Clip(), "EFF", params);
    }
    PlaySoundParams* params = PlaySoundParams::Create();
    params->Priority(4);
    const int serial = sound.PlaySound(Clip(), "EFF", params);
    EXPECT_EQ(sound.GetSoundGroup("EFF")->GetAllSoundAgents()[1]->SerialId(),
              serial);  // lowest, earlier of the two
    // PlaySound takes over the parameters passed to it and returns them to the pool, so callers
    // must not release them as well.
    EXPECT_EQ(PooledParamsInUse(), 0);
}

// What a channel hears is the group's mute or the sound's own mute. Agent 0 is muted by its own
// setting, agent 1 only through the group, and agent 2 starts while the group is already muted.
TEST_F(SoundManagerTest, GroupMuteOverridesAndRestoresEachAgentsOwnMute) {
    PlaySoundParams* quiet = PlaySoundParams::Create();
    quiet->MuteInSoundGroup(true);
    sound.PlaySound(Clip(), "EFF", quiet);
    sound.PlaySound(Clip(), "EFF");
    auto* eff = sound.GetSoundGroup("EFF");

    eff->Mute(true);
    EXPECT_TRUE(Agent("EFF", 0).mute);
    EXPECT_TRUE(Agent("EFF", 1).mute);
    sound.PlaySound(Clip(), "EFF");
    EXPECT_TRUE(Agent("EFF", 2).mute) << "played while the group is muted";

    eff->Mute(false);
    EXPECT_TRUE(Agent("EFF", 0).mute) << "its own mute-in-group stays";
    EXPECT_FALSE(Agent("EFF", 1).mute);
    EXPECT_FALSE(Agent("EFF", 2).mute);

    // Volumes multiply. Agents 0 to 2 are still playing, so this sound lands on agent 3: 0.5 of
    // its own times 0.5 of the group gives 0.25, while agent 1 has its own 1 times 0.5.
    PlaySoundParams* half = PlaySoundParams::Create();
    half->VolumeInSoundGroup(0.5f);
    sound.PlaySound(Clip(), "EFF", half);
    eff->Volume(0.5f);
    EXPECT_FLOAT_EQ(Agent("EFF", 3).volume, 0.25f);
    EXPECT_FLOAT_EQ(Agent("EFF", 1).volume, 0.5f);
}

TEST_F(SoundManagerTest, FailedPlaysRaiseTheirMessageAndReleaseTheParams) {
    sound.AddSoundGroup("Empty", false, false, 1, &groupHelper);
    // Proves that the counter sees the pool at all. If the type name did not match, it would
    // return 0 and the leak checks below would pass without testing anything.
    PlaySoundParams* held = PlaySoundParams::Create();
    ASSERT_EQ(PooledParamsInUse(), 1);
    Loomkit::ReferencePool::Release(held);
    // The cases share one fixture and run in order. The last one makes the EFF channels refuse
    // assets for the rest of the test, so a case that needs EFF to play belongs before it.
    const struct {
        const char* name;
        std::function<void()> play;
        const char* message;
    } cases[] = {
        {"missing group", [&] { sound.PlaySound(Clip(), "UI", PlaySoundParams::Create()); },
         "Sound group 'UI' is not exist."},
        {"group without agents",
         [&] { sound.PlaySound(Clip(), "Empty", PlaySoundParams::Create()); },
         "Sound group 'Empty' is have no sound agent."},
        {"music is not replaced by its equal",
         [&] {
             // The first play takes the only BGM agent. The second has the same default priority,
             // and the group does not let equals replace each other, so it is the one that throws.
             sound.PlaySound(Clip(), "BGM");
             sound.PlaySound(Clip(), "BGM", PlaySoundParams::Create());
         },
         "IgnoredDueToLowPriority"},
        {"asset refused",
         [&] {
             for (int i = 0; i < 10; ++i) Agent("EFF", i).acceptsAssets = false;
             sound.PlaySound(Clip(), "EFF", PlaySoundParams::Create());
         },
         "SetSoundAssetFailure"},
    };
    for (const auto& c : cases) {
        try {
            c.play();
            ADD_FAILURE() << c.name;
        } catch (const Loomkit::LoomkitException& e) {
            EXPECT_STREQ(e.what(), c.message) << c.name;
        }
        // Checked after every case, since a throw must not skip the release of the parameters.
        EXPECT_EQ(PooledParamsInUse(), 0) << c.name;
    }
}

// A group can be registered without a sound helper, but adding an agent helper or playing a sound
// throws until one is set.
TEST(SoundManager, RequiresASoundHelper) {
    SoundManager sound;
    FakeGroupHelper group;
    FakeAgentHelper agent;
    sound.AddSoundGroup("EFF", false, false, 1, &group);
    EXPECT_FALSE(sound.AddSoundGroup("EFF", false, false, 1, &group));
    EXPECT_THROW(sound.AddSoundAgentHelper("EFF", &agent), Loomkit::LoomkitException);
    try {
        sound.PlaySound(Clip(), "EFF");
        ADD_FAILURE();
    } catch (const Loomkit::LoomkitException& e) {
        EXPECT_STREQ(e.what(), "You must set sound helper first.");
    }
}
