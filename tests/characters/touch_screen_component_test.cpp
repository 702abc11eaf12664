/*
 * Feeds scripted mouse, finger and scroll input to the running game frame by frame and checks
 * which touch events come out, and in what order. The fixture brings the game up to battle; each
 * call of Frame then queues events on the scripted backend, steps the harness once and returns
 * what the subscribed handler collected. The backend must be found and the handler subscribed
 * before a test feeds anything. The last test looks instead at the player input left after the
 * joystick form is closed in mid-touch.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/lauch.h"
#include "characters/touch/client_control_data.h"
#include "characters/touch/show_touch_event_arg.h"
#include "characters/touch/touch_screen_component.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/input/script_input_backend.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "framework/runtime/components/event_component.h"
#include "framework/runtime/ui/ui_component.h"
#include "support/salon_harness.h"
#include "ui/ui_move.h"

namespace {

using engine::InputEvent;
using engine::InputEventKind;
using T = ScreenTouchType;

// The touch events the running game fires, in order, from scripted mouse and finger input.
class TouchScreenComponentTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(salon.RunToBattle());
        // The cast gives null for another kind of backend, and Frame relies on a non-null pointer,
        // so the harness has to run on scripted input.
        input = dynamic_cast<engine::ScriptInputBackend*>(engine::Input::Backend());
        Lauch::Event->Subscribe(ShowTouchEventArg::EventId(), handler);
    }
    // The handler captures this fixture, so it has to leave the game's event list before the
    // fixture is destroyed. Passing the same handler object lets the subscription be matched.
    void TearDown() override { Lauch::Event->Unsubscribe(ShowTouchEventArg::EventId(), handler); }

    // Feeds one frame of events and returns what it fired.
    std::vector<T> Frame(std::vector<InputEvent> events) {
        // Clearing first ties the result to this one step: what earlier steps fired, such as the
        // one in AddPanel, is dropped.
        fired.clear();
        for (const InputEvent& e : events) input->Push(e);
        salon.Step();
        return fired;
    }
    static InputEvent Mouse(InputEventKind kind, float x, float y) { return {kind, 0, x, y, 0}; }
    static InputEvent Finger(InputEventKind kind, int id, float x, float y) {
        return {kind, id, x, y, 0};
    }
    // A raycast target over the upper half of the screen.
    void AddPanel() {
        auto* form = Lauch::UI->GetUIForm<UIMove>();
        engine::GameObject* panel = engine::GameObject::Create("Panel");
        // The panel becomes a sibling of the joystick form, under the same parent.
        panel->GetTransform()->SetParent(form->GetTransform()->Parent(), false);
        auto* rect = panel->AddComponent<engine::RectTransform>();
        // Full width, from half the height to the top: in the tests y 800 lies on the panel, y 100
        // below it.
        rect->AnchorMin({0.f, 0.5f});
        rect->AnchorMax({1.f, 1.f});
        panel->AddComponent<engine::Image>();
        salon.Step();
    }

    testsupport::SalonHarness salon;
    engine::ScriptInputBackend* input = nullptr;
    std::vector<T> fired;
    Loomkit::GameEventHandler handler =
        Loomkit::GameEventHandler::Bind(this, [this](void*, Loomkit::GameEventArgs& e) {
            // Only the type is kept, so nothing refers to the event argument once the callback
            // returns.
            fired.push_back(static_cast<ShowTouchEventArg&>(e).Type);
        });
};

TEST_F(TouchScreenComponentTest, TheMouseOutsideTheUIGivesEveryStepAlsoWithoutUI) {
    using K = InputEventKind;
    EXPECT_EQ(Frame({Mouse(K::MouseDown, 100, 100)}),
              (std::vector<T>{T::TouchStart, T::TouchStartWithOutUI}));
    EXPECT_EQ(Frame({Mouse(K::MouseMove, 120, 110)}),
              (std::vector<T>{T::TouchMoving, T::TouchMovingWithOutUI}));
    EXPECT_EQ(Frame({}), (std::vector<T>{T::TouchMoving, T::TouchMovingWithOutUI}))
        << "held counts as moving";
    EXPECT_EQ(Frame({Mouse(K::MouseUp, 120, 110)}),
              (std::vector<T>{T::TouchEnd, T::TouchEndWithOutUI}));
    // The release ended the hold, so an idle frame is silent again.
    EXPECT_EQ(Frame({}), std::vector<T>{});
    // The sign of the last field chooses the event: 1 enlarges, -1 shrinks.
    EXPECT_EQ(Frame({{K::Scroll, 0, 0, 0, 1}}), std::vector<T>{T::EnlargeScreen});
    EXPECT_EQ(Frame({{K::Scroll, 0, 0, 0, -1}}), std::vector<T>{T::ShrinkScreen});
}

TEST_F(TouchScreenComponentTest, ATouchThatBeganOverTheUIStaysWithoutTheWithoutUIEvents) {
    using K = InputEventKind;
    AddPanel();
    // The press lands on the panel, and that decides for the whole touch: the later move and
    // release at y 100 are outside it, yet stay without the second event.
    EXPECT_EQ(Frame({Mouse(K::MouseDown, 270, 800)}), std::vector<T>{T::TouchStart});
    EXPECT_EQ(Frame({Mouse(K::MouseMove, 270, 100)}), std::vector<T>{T::TouchMoving})
        << "even after leaving the UI";
    EXPECT_EQ(Frame({Mouse(K::MouseUp, 270, 100)}), std::vector<T>{T::TouchEnd});
    // Begun outside, a move over the UI drops only the without-UI event of that step.
    Frame({Mouse(K::MouseDown, 270, 100)});
    EXPECT_EQ(Frame({Mouse(K::MouseMove, 270, 800)}), std::vector<T>{T::TouchMoving});
    EXPECT_EQ(Frame({Mouse(K::MouseMove, 270, 120)}),
              (std::vector<T>{T::TouchMoving, T::TouchMovingWithOutUI}));
    Frame({Mouse(K::MouseUp, 270, 120)});
}

TEST_F(TouchScreenComponentTest, OnAHandheldTwoFingersOnlyZoomAndOneFingerTouches) {
    using K = InputEventKind;
    // This switch is static and outlives the test, so it is set back at the end; otherwise later
    // mouse tests would run in handheld mode.
    engine::Input::Handheld(true);
    EXPECT_EQ(Frame({Finger(K::TouchDown, 1, 200, 200)}),
              (std::vector<T>{T::TouchStart, T::TouchStartWithOutUI}));
    EXPECT_EQ(Frame({}), std::vector<T>{}) << "a stationary finger fires nothing";
    EXPECT_EQ(Frame({Finger(K::TouchMove, 1, 210, 200)}),
              (std::vector<T>{T::TouchMoving, T::TouchMovingWithOutUI}));
    EXPECT_EQ(Frame({Finger(K::TouchDown, 2, 300, 300)}), std::vector<T>{})
        << "two fingers, neither moved";
    // Finger 1 rests at (210, 200). Finger 2 going from (300, 300) to (400, 400) widens the gap
    // from about 135 to 276, which enlarges; going back to (380, 380) narrows it to about 248,
    // which shrinks.
    EXPECT_EQ(Frame({Finger(K::TouchMove, 2, 400, 400)}), std::vector<T>{T::EnlargeScreen});
    EXPECT_EQ(Frame({Finger(K::TouchMove, 2, 380, 380)}), std::vector<T>{T::ShrinkScreen});
    EXPECT_EQ(Frame({Finger(K::TouchUp, 2, 380, 380)}), std::vector<T>{})
        << "ending one of two fingers is no touch end";
    // With one finger left the touch counts as single again, so its lift gives both end events.
    EXPECT_EQ(Frame({Finger(K::TouchUp, 1, 210, 200)}),
              (std::vector<T>{T::TouchEnd, T::TouchEndWithOutUI}));
    engine::Input::Handheld(false);
}

TEST_F(TouchScreenComponentTest, ClosingTheJoystickWhileTouchingStopsThePlayer) {
    using K = InputEventKind;
    Frame({Mouse(K::MouseDown, 270, 300)});
    Frame({Mouse(K::MouseMove, 350, 300)});
    auto* form = Lauch::UI->GetUIForm<UIMove>();
    // Both conditions must hold before the close, or the zero and false expected afterwards would
    // prove nothing.
    ASSERT_TRUE(form->isTouch);
    ClientControlData* control = TouchScreenComponent::Current()->GetClientControlData();
    ASSERT_NE(control->PlayerInput(), engine::Vector2::zero());
    Lauch::UI->CloseUIForm<UIMove>();
    salon.Step();
    EXPECT_FALSE(form->isTouch);
    EXPECT_EQ(control->PlayerInput(), engine::Vector2::zero());
    // The button is still down when the form closes; the rest of the drag has to run through
    // without it.
    Frame({Mouse(K::MouseMove, 400, 300)});
    Frame({Mouse(K::MouseUp, 400, 300)});
}

}  // namespace
