/*
 * Checks the three ways to create the fly effect event: a count left out becomes 10, and a start
 * point left out becomes the middle of the screen.
 */
#include "economy/show_fly_good_effect_event_arg.h"

#include <gtest/gtest.h>

#include "engine/app/screen.h"
#include "framework/core/pool/reference_pool.h"

namespace {

TEST(ShowFlyGoodEffectEventArgTest, TheThreeFormsFillWhatTheyAreNotGiven) {
    const int width = engine::Screen::Width();
    const int height = engine::Screen::Height();
    // The odd width makes the rounding visible: 751 / 2 is 375.5 and must come out as 375. The
    // size is set before the events are created because the default start point depends on it.
    engine::Screen::SetSize(751, 1334);
    struct Case {
        ShowFlyGoodEffectEventArg* e;
        engine::Vector2 start;
        int count;
    };
    const engine::Vector2 from(10, 20);
    const engine::Vector2 to(300, 1200);
    const Case cases[] = {
        {ShowFlyGoodEffectEventArg::Create(GoodType::Gold, from, to, 3), from, 3},
        {ShowFlyGoodEffectEventArg::Create(GoodType::Gold, from, to), from, 10},
        {ShowFlyGoodEffectEventArg::Create(GoodType::Gold, to), engine::Vector2(375, 667),
         10},  // whole pixels
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.e->GetGoodType(), GoodType::Gold);
        EXPECT_FLOAT_EQ(c.e->StartScreenPoint().x, c.start.x);
        EXPECT_FLOAT_EQ(c.e->StartScreenPoint().y, c.start.y);
        EXPECT_FLOAT_EQ(c.e->EndScreenPoint().x, to.x);
        EXPECT_FLOAT_EQ(c.e->EndScreenPoint().y, to.y);
        EXPECT_EQ(c.e->Count(), c.count);
        Loomkit::ReferencePool::Release(c.e);
    }
    // The screen size is shared by the whole process, so the old one is put back for later tests.
    engine::Screen::SetSize(width, height);
}

}  // namespace
