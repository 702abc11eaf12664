/*
 * Starts tweens on transforms, UI components and plain values, advances them by hand and checks
 * where they end, what is reported and which callbacks fired. Tweens is a static player shared by
 * all tests, so the fixture empties it after each one. Run feeds Tweens::Update equal steps for
 * both clocks, while one test goes through FrameLoop to let the clocks differ. A tween is set up
 * by chaining calls on the returned reference, and it moves when an update follows.
 */
#include "engine/tween/tweens.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/app/frame_loop.h"
#include "engine/app/null_platform.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/object_fixture.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

class TweensTest : public ObjectTest {
protected:
    // Callbacks in the tests capture locals by reference, so no tween may live on into the next
    // test.
    ~TweensTest() override {
        Tweens::KillAll();
        Tweens::Update(0, 0);
        FrameLoop::ClearHooks();
    }
    // Runs whole seconds in frames of dt on both clocks.
    static void Run(float seconds, float dt = 1.0f / 60.0f) {
        // Rounding matters: a quotient of floats can land just below a whole number, and a plain
        // cast would then drop a frame.
        for (int i = 0, n = static_cast<int>(std::lround(seconds / dt)); i < n; ++i)
            Tweens::Update(dt, dt);
    }
    Transform& Make(Vector3 at = Vector3::zero()) {
        Transform& t = *GameObject::Create("moved")->GetTransform();
        t.Position(at);
        return t;
    }
};

TEST_F(TweensTest, JumpAndShakeLandExactlyOnTheirEnds) {
    Transform& jumper = Make({1, 0, 1});
    Transform& shaker = Make({5, 2, 5});
    float highest = 0;
    int completions = 0;
    Tweens::Jump(jumper, {4, 0, -3}, 5.0f, 2, 0.4f).OnComplete([&] { ++completions; });
    Tweens::ShakePosition(shaker, 0.5f, 2.0f).OnComplete([&] { ++completions; });
    bool shook = false;
    for (int i = 0; i < 40; ++i) {
        Tweens::Update(1 / 60.0f, 1 / 60.0f);
        highest = std::max(highest, jumper.Position().y);
        shook |= Vector3::Distance(shaker.Position(), {5, 2, 5}) > 0.5f;
    }
    EXPECT_EQ(jumper.Position(), Vector3(4, 0, -3));
    EXPECT_EQ(shaker.Position(), Vector3(5, 2, 5));
    // Two hops of height 5 are sampled once per frame, so the peak itself may fall between frames;
    // above 4 is enough, and above 5 is not allowed.
    EXPECT_GT(highest, 4.0f);
    EXPECT_LE(highest, 5.0f + 1e-4f);
    EXPECT_TRUE(shook);
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(Tweens::PlayingCount(), 0);
}

TEST_F(TweensTest, LoopsRestartOrYoyo) {
    struct Case {
        LoopType type;
        int loops;
        float at;  // seconds
        float expectedX;
    };
    // Each leg takes 1 s and covers 10 units. The endless yoyo at 10.5 s has done ten legs and is
    // half way out on the next, so x is 5.
    const Case cases[] = {
        {LoopType::Yoyo, 2, 1.5f, 5.0f},     // half way back
        {LoopType::Yoyo, 2, 3.0f, 0.0f},     // an even count ends at the start
        {LoopType::Yoyo, 3, 3.0f, 10.0f},    // an odd count ends at the end
        {LoopType::Restart, 2, 1.5f, 5.0f},  // half way again from the start
        {LoopType::Restart, 2, 3.0f, 10.0f}, {LoopType::Yoyo, -1, 10.5f, 5.0f},  // endless
    };
    for (const Case& c : cases) {
        Transform& t = Make();
        Tweens::Move(t, {10, 0, 0}, 1.0f).SetEase(Ease::Linear).SetLoops(c.loops, c.type);
        Run(c.at, 0.05f);
        EXPECT_NEAR(t.Position().x, c.expectedX, 1e-3f)
            << static_cast<int>(c.type) << " x" << c.loops << " at " << c.at;
        Tweens::KillAll();
    }
}

TEST_F(TweensTest, KillStopsWhereItIsOrCompletes) {
    struct Case {
        bool complete;
        float expectedX;
        int expectedCalls;
    };
    // At 0.5 s the linear move is at 5; killing it with complete set jumps to 10 and calls
    // OnComplete once.
    for (const Case c : {Case{false, 5.0f, 0}, Case{true, 10.0f, 1}}) {
        Transform& t = Make();
        int calls = 0;
        Tweens::Move(t, {10, 0, 0}, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++calls; });
        Tweens::Scale(t, 3.0f, 1.0f);
        Run(0.5f, 0.05f);
        EXPECT_TRUE(Tweens::IsTweening(&t));
        EXPECT_EQ(Tweens::Kill(&t, c.complete), 2);
        EXPECT_FALSE(Tweens::IsTweening(&t));
        Run(1.0f, 0.05f);
        EXPECT_NEAR(t.Position().x, c.expectedX, 1e-4f) << "complete " << c.complete;
        EXPECT_EQ(calls, c.expectedCalls);
    }
}

TEST_F(TweensTest, UnscaledTweenRunsWhileTimeIsStopped) {
    NullPlatform platform;
    Time::FixedFrameDelta(0.1f);
    Time::TimeScale(0.0f);
    Transform& ui = Make();
    Transform& world = Make();
    // SetUpdate(true) puts this tween on the unscaled clock, which goes on while the time scale is
    // 0.
    Tweens::Move(ui, {1, 0, 0}, 1.0f).SetUpdate(true);
    Tweens::Move(world, {1, 0, 0}, 1.0f);
    FrameLoop::Run(platform, {12, 0.0});
    EXPECT_EQ(ui.Position(), Vector3(1, 0, 0));
    EXPECT_EQ(world.Position(), Vector3::zero());
    EXPECT_TRUE(Tweens::IsTweening(&world));
}

TEST_F(TweensTest, DelayRotationAndADestroyedTarget) {
    Transform& turner = Make();
    Transform& doomed = Make();
    // Delay and turn take 0.5 s each, so the first run ends just as the turn may begin.
    Tweens::Rotate(turner, {0, 90, 0}, 0.5f).SetDelay(0.5f);
    int calls = 0;
    Tweens::Move(doomed, {3, 0, 0}, 1.0f).OnComplete([&] { ++calls; });
    Run(0.5f, 0.05f);
    EXPECT_EQ(turner.Rotation(), Quaternion::identity()) << "still waiting out the delay";
    // Destroying the target drops its tween without completing it, so calls stays 0.
    Object::DestroyImmediate(doomed.GetGameObject());
    Run(1.0f, 0.05f);
    EXPECT_NEAR(turner.EulerAngles().y, 90.0f, 1e-2f);
    EXPECT_EQ(calls, 0);
    // Only the direction counts, not its length: -Z is a yaw of 180. The watcher at x 1 looks
    // towards x -5, which is -X and so 270.
    Tweens::LookDirection(turner, {0, 0, -3}, 0.4f);
    Transform& watcher = Make({1, 0, 0});
    Tweens::LookAt(watcher, {-5, 0, 0}, 0.4f);
    Run(0.5f, 0.05f);
    EXPECT_NEAR(turner.EulerAngles().y, 180.0f, 1e-2f);
    EXPECT_NEAR(watcher.EulerAngles().y, 270.0f, 1e-2f);
    EXPECT_EQ(Tweens::PlayingCount(), 0);
}

TEST_F(TweensTest, ValueTweenStopsWithItsOwnerAndIsKilledThroughIt) {
    GameObject* owner = GameObject::Create("panel");
    float alpha = 1.0f;
    float kept = 0.0f;
    Tweens::To([&] { return alpha; }, [&](float a) { alpha = a; }, 0.0f, 1.0f, nullptr, owner)
        .SetEase(Ease::Linear);
    Tweens::To([&] { return kept; }, [&](float v) { kept = v; }, 2.0f, 1.0f, nullptr, owner)
        .SetEase(Ease::Linear);
    Run(0.5f, 0.05f);
    EXPECT_NEAR(alpha, 0.5f, 1e-4f);
    EXPECT_EQ(Tweens::Kill(owner, true), 2);
    EXPECT_EQ(alpha, 0.0f);
    EXPECT_EQ(kept, 2.0f);

    // alpha is 0 here and the tween would raise it to 1; the owner goes before the first update,
    // so the setter must not run.
    Tweens::To([&] { return alpha; }, [&](float a) { alpha = a; }, 1.0f, 1.0f, nullptr, owner);
    Object::DestroyImmediate(owner);
    Run(1.0f, 0.05f);
    EXPECT_EQ(alpha, 0.0f) << "nothing written after the owner is gone";
    EXPECT_EQ(Tweens::PlayingCount(), 0);
}

TEST_F(TweensTest, CanvasGroupFadeAndAnchoredMoveLandOnTheirEnds) {
    GameObject* panel = GameObject::Create("panel");
    auto* group = panel->AddComponent<CanvasGroup>();
    auto* rect = panel->AddComponent<RectTransform>();
    rect->AnchoredPosition({10, 20});
    int done = 0;
    Tweens::Fade(*group, 0.0f, 0.5f).SetUpdate(true).OnComplete([&] { ++done; });
    Tweens::AnchorPos(*rect, {-30, 40}, 0.5f).SetEase(Ease::Linear);
    Run(0.25f, 0.05f);
    // Half of the 0.5 s has passed: from 10 to -30 is 40 units, so 20 are done and x is -10.
    EXPECT_NEAR(rect->AnchoredPosition().x, -10.0f, 1e-3f);
    EXPECT_GT(group->Alpha(), 0.0f);
    Run(0.5f, 0.05f);
    EXPECT_EQ(group->Alpha(), 0.0f);
    EXPECT_EQ(rect->AnchoredPosition(), Vector2(-30, 40));
    EXPECT_EQ(done, 1);
    Tweens::Fade(*group, 1.0f, 1.0f);
    EXPECT_TRUE(Tweens::IsTweening(group));
    Object::DestroyImmediate(panel);
    Run(1.0f, 0.05f);
    EXPECT_EQ(Tweens::PlayingCount(), 0);
}

TEST_F(TweensTest, SequenceRunsAppendedJoinedIntervalsAndCallbacksInOrder) {
    Transform& a = Make();
    Transform& b = Make();
    std::vector<std::string> log;
    Sequence& s = Tweens::NewSequence();
    // The timeline: a moves from 0 to 1 s with the scale of b joined at 0, the pause lasts until
    // 1.5 s, then comes the callback, and b moves until 2.5 s.
    s.Append(Tweens::Move(a, {1, 0, 0}, 1.0f).SetEase(Ease::Linear).OnComplete([&] {
         log.push_back("a");
     }))
        .Join(Tweens::Scale(b, 2.0f, 0.5f).OnComplete([&] { log.push_back("b"); }))
        .AppendInterval(0.5f)
        .AppendCallback([&] { log.push_back("callback"); })
        .Append(Tweens::Move(b, {0, 0, 4}, 1.0f).SetEase(Ease::Linear));
    s.OnComplete([&] { log.push_back("sequence"); });
    EXPECT_FLOAT_EQ(s.Duration(), 2.5f);
    EXPECT_EQ(Tweens::PlayingCount(), 1) << "children run inside the sequence only";
    Run(1.25f, 0.05f);
    EXPECT_EQ(a.Position(), Vector3(1, 0, 0));
    EXPECT_EQ(b.LocalScale(), Vector3(2, 2, 2));
    EXPECT_EQ(log, (std::vector<std::string>{"b", "a"}));
    Run(0.5f, 0.05f);
    EXPECT_EQ(log.back(), "callback");
    // At 1.75 s b is 0.25 s into its move, a quarter of 4 units.
    EXPECT_NEAR(b.Position().z, 1.0f, 1e-3f);
    Run(1.0f, 0.05f);
    EXPECT_EQ(b.Position(), Vector3(0, 0, 4));
    EXPECT_EQ(log, (std::vector<std::string>{"b", "a", "callback", "sequence"}));
}

TEST_F(TweensTest, RecycledTweensGetFreshIds) {
    Transform& t = Make();
    // Lets three tweens finish first, so that later ones may reuse their objects; an id must still
    // be new.
    for (int i = 0; i < 3; ++i) {
        Tweens::Move(t, {1, 0, 0}, 0.1f);
        Run(0.2f, 0.05f);
    }
    const int id = Tweens::Move(t, {2, 0, 0}, 0.1f).Id();
    Tween& again = Tweens::Move(t, {3, 0, 0}, 0.1f);
    EXPECT_NE(id, again.Id());
    Run(0.2f, 0.05f);
    EXPECT_EQ(t.Position(), Vector3(3, 0, 0));
}

}  // namespace
}  // namespace engine
