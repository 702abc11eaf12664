/*
 * Runs a coin entity through its whole flight in engine frames on a null platform: out to a bend
 * point, in to the target, then one landing callback, after which the entity is hidden and lets go
 * of its flight info. The fixture fixes the frame step and the random seed, so the frame in which
 * the coin lands can be counted exactly.
 */
#include "framework/runtime/utility/coin_component.h"

#include <gtest/gtest.h>

#include "support/global_state.h"

#include <any>
#include <memory>

#include "engine/app/frame_loop.h"
#include "engine/app/null_platform.h"
#include "engine/core/destroy_queue.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/routine/routine_scheduler.h"
#include "engine/time/time.h"
#include "engine/ui/rect_transform.h"
#include "framework/core/base/loomkit_entry.h"
#include "framework/runtime/entity/entity_component.h"
#include "framework/runtime/runtime_types.h"
#include "framework/runtime/utility/coin_fly_info.h"

using LoomkitRuntime::CoinComponent;
using LoomkitRuntime::CoinFlyInfo;

namespace {

class CoinComponentTest : public ::testing::Test {
protected:
    CoinComponentTest() {
        LoomkitRuntime::RuntimeTypes::Register();
        engine::Time::Reset();
        // 0.125 is exact in binary and divides both leg times used below: 0.5 s takes four steps
        // and 0.25 s takes two, with no rounding at the end of a leg.
        engine::Time::FixedFrameDelta(0.125f);
        engine::Random::InitState(1);
        entities =
            engine::GameObject::Create("Entity")->AddComponent<LoomkitRuntime::EntityComponent>();
        engine::FrameLoop::RunFrame(platform);
        entities->AddEntityGroup<CoinComponent>();
        coinTemplate = engine::GameObject::Create("Gold");
        coinTemplate->AddComponent<engine::RectTransform>();
    }
    ~CoinComponentTest() override {
        // The scene is held by pointer so that it can be destroyed here, before the global state
        // is reset. A plain member would be destroyed only after this body has run.
        scene.reset();
        testsupport::GlobalState::Reset();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine::FrameLoop::RunFrame(platform);
    }

    std::unique_ptr<engine::Scene> scene = std::make_unique<engine::Scene>("Test");
    engine::NullPlatform platform;
    LoomkitRuntime::EntityComponent* entities = nullptr;
    engine::GameObject* coinTemplate = nullptr;
};

}  // namespace

TEST_F(CoinComponentTest, FliesOutThenInAndLandsOnce) {
    int landings = 0;
    engine::GameObject* landedObject = nullptr;
    CoinFlyInfo* info = CoinFlyInfo::Create({100, 50, 0}, {300, 900, 0}, 0.5f, 0.25f,
                                            [&](engine::GameObject* coin) {
                                                ++landings;
                                                landedObject = coin;
                                            });
    CoinComponent* coin = entities->ShowEntity<CoinComponent>("coin", coinTemplate, std::any(info));
    ASSERT_NE(coin, nullptr);
    ASSERT_NE(coin->m_RectTransform, nullptr);
    // Read after the coin is shown, so it already includes the first step of the flight.
    const engine::Vector2 start = coin->m_RectTransform->AnchoredPosition();

    engine::Time::TimeScale(0);
    Frames(5);
    EXPECT_EQ(coin->m_RectTransform->AnchoredPosition().x, start.x) << "no scaled time, no flight";
    EXPECT_EQ(landings, 0);

    // The flight took its first 0.125 s step when shown; three more reach the bend point
    // and the way in starts in that frame; one more lands.
    engine::Time::TimeScale(1);
    Frames(3);
    EXPECT_EQ(landings, 0);
    // The inward leg needs two steps of 0.125 s and took one in the frame that reached the bend,
    // so this frame completes it.
    Frames(1);
    EXPECT_EQ(landings, 1);
    EXPECT_EQ(landedObject, coin->GetGameObject());
    EXPECT_FLOAT_EQ(coin->m_RectTransform->AnchoredPosition().x, 300);
    EXPECT_FLOAT_EQ(coin->m_RectTransform->AnchoredPosition().y, 900);
    EXPECT_FALSE(coin->Available()) << "hidden after landing";
    // The entity must drop its pointer, because the pool may hand the same info object to another
    // coin.
    EXPECT_EQ(coin->m_CoinFlyInfo, nullptr) << "info back in the pool";
    Frames(3);
    EXPECT_EQ(landings, 1);
}
