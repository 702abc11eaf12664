/*
 * Drives a particle system by hand with Simulate and checks its particles at chosen times. Puff
 * makes a known effect of ten particles that live one second and are emitted over a half-second
 * cycle, so each expected count follows from adding up the simulated time. The last test checks
 * that the effect draws nothing from the shared random sequence.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/render/particle_system.h"
#include "object_fixture.h"

namespace engine {
namespace {

class ParticleSystemTest : public ObjectTest {
protected:
    ParticleSystem* Puff(bool playOnAwake) {
        GameObject* object = GameObject::Create("puff");
        // The object is off while the system is set up, so that play on awake starts only at the
        // final SetActive, with all settings in place.
        object->SetActive(false);
        object->GetTransform()->Position({3, 1, -2});
        auto* system = object->AddComponent<ParticleSystem>();
        system->PlayOnAwake(playOnAwake);
        system->BurstCount(10);
        system->Duration(0.5f);
        system->StartLifetime(1.0f);
        system->StartSpeed(4);
        system->ConeAngle(30);
        system->Gravity(10);
        system->StartSize(1.0f);
        system->EndSize(0.0f);
        system->StartColor({1, 1, 1, 1});
        system->EndColor({1, 1, 1, 0});
        object->SetActive(true);
        return system;
    }
};

TEST_F(ParticleSystemTest, ABurstFliesUpOutOfTheSpotShrinksAndIsGoneAfterItsLifetime) {
    ParticleSystem* system = Puff(true);
    ASSERT_EQ(system->Particles().size(), 10u) << "played when its object turned on";
    EXPECT_TRUE(system->IsPlaying());
    system->Simulate(0.1f);
    for (const ParticleSystem::Particle& p : system->Particles()) {
        EXPECT_GT(p.position.y, 1.0f) << "within 30 degrees of up";
        // After 0.1 s at speed 4 and at most 30 degrees from up, a particle has moved sideways by
        // no more than 4 * 0.5 * 0.1 = 0.2.
        EXPECT_NEAR(p.position.x, 3.0f, 0.3f);
        EXPECT_NEAR(p.position.z, -2.0f, 0.3f);
        EXPECT_LT(system->SizeAt(p), 1.0f);
        // A tenth of the lifetime has passed, so size has gone from 1 towards 0 by a tenth, to
        // about 0.9.
        EXPECT_GT(system->SizeAt(p), 0.8f);
        EXPECT_LT(system->ColorAt(p).a, 1.0f);
    }
    // The clock is now at 0.6, past the duration of 0.5 but short of the lifetime of 1.
    system->Simulate(0.5f);
    EXPECT_FALSE(system->IsPlaying()) << "a one-shot emits for its duration only";
    EXPECT_FALSE(system->IsStopped()) << "its particles still fly";
    system->Simulate(0.5f);
    EXPECT_TRUE(system->Particles().empty());
    EXPECT_TRUE(system->IsStopped());
}

TEST_F(ParticleSystemTest, PlayRestartsLoopingBurstsAgainAndStopLetsTheParticlesDie) {
    ParticleSystem* system = Puff(false);
    EXPECT_TRUE(system->IsStopped()) << "not playing on awake";
    system->Looping(true);
    system->Play();
    system->Simulate(0.3f);
    system->Play();
    EXPECT_EQ(system->Particles().size(), 10u) << "a restart drops the old cycle";
    // The cycle restarted at 0, so its second burst comes at 0.5 while the first ten are still
    // alive at age 0.6.
    system->Simulate(0.6f);
    EXPECT_EQ(system->Particles().size(), 20u) << "the second cycle's burst";
    system->Stop();
    // The first burst reaches age 1.1 and is gone; the second is at about 0.6.
    system->Simulate(0.5f);
    EXPECT_EQ(system->Particles().size(), 10u) << "no burst once stopped; the last one flies on";
    system->Simulate(0.6f);
    EXPECT_EQ(system->Particles().size(), 0u);
    EXPECT_TRUE(system->IsStopped());
    system->MaxParticles(4);
    system->Play();
    EXPECT_EQ(system->Particles().size(), 4u) << "never more than the maximum";
    system->Clear();
    // The system still loops here, so Clear has to end playing as well as drop the particles.
    EXPECT_TRUE(system->IsStopped());
}

TEST_F(ParticleSystemTest, EffectsLeaveTheGamesRandomDrawsAsTheyAre) {
    Random::InitState(7);
    const float expected = Random::Value();
    Random::InitState(7);
    // The burst needs random directions, so sharing the game's generator would shift the next draw
    // and change the value compared below.
    Puff(true)->Simulate(0.2f);
    EXPECT_EQ(Random::Value(), expected);
}

}  // namespace
}  // namespace engine
