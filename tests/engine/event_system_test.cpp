/*
 * Plays scripted mouse and touch events against overlay canvases and checks which buttons are
 * clicked. Events are pushed into a scripted backend, Input::Update takes them in for a numbered
 * frame, and the event system then processes that frame; Frame keeps these steps in order. Buttons
 * add their name to the shared clicks list, which the tests compare with what they expect. Input
 * is static, so the fixture resets it before and after each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/screen.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/input/script_input_backend.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/toggle.h"
#include "object_fixture.h"

namespace engine {
namespace {

// Overlay canvases on a 540 x 960 screen: canvas units are screen pixels, the centre at (270, 480).
class EventSystemTest : public ObjectTest {
protected:
    EventSystemTest() {
        Screen::SetSize(540, 960);
        Input::Reset();
        auto backend = std::make_unique<ScriptInputBackend>();
        // Kept before the move, because Input owns the backend afterwards. The pointer is valid
        // only until Input is reset or given another backend.
        script = backend.get();
        Input::SetBackend(std::move(backend));
        system = GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    }
    ~EventSystemTest() override { Input::Reset(); }

    Canvas* MakeCanvas(int sortingOrder) {
        GameObject* root = GameObject::Create("canvas " + std::to_string(sortingOrder));
        auto* canvas = root->AddComponent<Canvas>();
        canvas->SortingOrder(sortingOrder);
        root->AddComponent<GraphicRaycaster>();
        return canvas;
    }
    // A 200 x 100 button centred on the screen, clicks counted under its name.
    Button* MakeButton(Transform* parent, const std::string& name) {
        GameObject* object = GameObject::Create(name, parent);
        // Centred on (270, 480), it covers x 170 to 370 and y 430 to 530. The points used in the
        // tests are chosen against these limits.
        object->AddComponent<RectTransform>()->SizeDelta({200, 100});
        object->AddComponent<Image>();
        auto* button = object->AddComponent<Button>();
        // The name is captured by value since the parameter is gone by the time of the click. The
        // fixture is captured by pointer and outlives the button's use.
        button->OnClick().AddListener([this, name] { clicks.push_back(name); });
        return button;
    }
    void Frame(std::vector<InputEvent> events) {
        for (const InputEvent& e : events) script->Push(e);
        // The number must rise with each call, so the counter runs on through the whole test, even
        // when the scene is replaced.
        Input::Update(++frame);
        system->Process();
    }
    void Click(float x, float y) {
        // Press and release go into separate frames, as with a real click. The gesture test covers
        // both in one frame.
        Frame({{InputEventKind::MouseDown, 0, x, y, 0}});
        Frame({{InputEventKind::MouseUp, 0, x, y, 0}});
    }

    ScriptInputBackend* script = nullptr;
    EventSystem* system = nullptr;
    std::vector<std::string> clicks;
    int frame = 0;
};

// Arrange changes one thing about two buttons that cover each other exactly. An empty expected
// list means that the click was taken but led to nothing.
struct OrderCase {
    const char* name;
    void (*arrange)(Button* back, Button* front);
    std::vector<std::string> expected;
};

TEST_F(EventSystemTest, ClickGoesToTheTopmostInteractableTarget) {
    const OrderCase cases[] = {
        {"later sibling is on top", [](Button*, Button*) {}, {"front"}},
        {"sibling index moves it below",
         [](Button*, Button* front) { front->GetTransform()->SetSiblingIndex(0); },
         {"back"}},
        {"inactive front lets the click through",
         [](Button*, Button* front) { front->GetGameObject()->SetActive(false); },
         {"back"}},
        {"non-interactable front takes the click and does nothing",
         [](Button*, Button* front) { front->Interactable(false); },
         {}},
        {"disabled button component: the image still swallows",
         [](Button*, Button* front) { front->Enabled(false); },
         {}},
        {"group not blocking raycasts lets it through",
         [](Button*, Button* front) {
             front->GetGameObject()->AddComponent<CanvasGroup>()->BlocksRaycasts(false);
         },
         {"back"}},
        {"non-interactable group: taken, not clicked",
         [](Button*, Button* front) {
             front->GetGameObject()->AddComponent<CanvasGroup>()->Interactable(false);
         },
         {}},
        {"image not a raycast target lets it through",
         [](Button*, Button* front) {
             front->GetGameObject()->GetComponent<Image>()->RaycastTarget(false);
         },
         {"back"}},
    };
    for (const OrderCase& c : cases) {
        // A new scene for each case, so that no change carries over. The old scene takes its event
        // system with it, so system must be set again before the next Frame.
        scene = std::make_unique<Scene>("case");
        Scene::SetActive(scene.get());
        system = GameObject::Create("EventSystem")->AddComponent<EventSystem>();
        Canvas* canvas = MakeCanvas(0);
        Button* back = MakeButton(canvas->GetTransform(), "back");
        Button* front = MakeButton(canvas->GetTransform(), "front");
        c.arrange(back, front);
        clicks.clear();
        Click(270, 480);
        EXPECT_EQ(clicks, c.expected) << c.name;
    }
}

TEST_F(EventSystemTest, HigherSortingOrderCanvasIsOnTopWhateverTheCreationOrder) {
    Canvas* high = MakeCanvas(5);
    Canvas* low = MakeCanvas(1);
    MakeButton(high->GetTransform(), "high");
    MakeButton(low->GetTransform(), "low");
    Click(270, 480);
    // Moves it from 5 to 0, below the other canvas at 1, so the second click must follow the new
    // order.
    high->SortingOrder(0);
    Click(270, 480);
    EXPECT_EQ(clicks, (std::vector<std::string>{"high", "low"}));
}

TEST_F(EventSystemTest, BackdropImageSwallowsTouchesForEverythingBelow) {
    Canvas* forms = MakeCanvas(1);
    MakeButton(forms->GetTransform(), "form");
    Canvas* modal = MakeCanvas(2);
    GameObject* backdrop = GameObject::Create("bg", modal->GetTransform());
    backdrop->AddComponent<RectTransform>()->Stretch();
    // An image with no button on it: being a raycast target is enough to stop the click, and half
    // transparency makes no difference.
    backdrop->AddComponent<Image>()->SetColor({0, 0, 0, 0.5f});
    Click(270, 480);
    EXPECT_TRUE(clicks.empty());
    // The pointer still rests where the click ended, and the backdrop counts as UI although it
    // reacts to nothing.
    EXPECT_TRUE(system->IsPointerOverGameObject());
    backdrop->SetActive(false);
    Click(270, 480);
    EXPECT_EQ(clicks, std::vector<std::string>{"form"});
}

// The outer list holds frames and the inner one the events of a frame, so a case decides what
// arrives together.
struct GestureCase {
    const char* name;
    std::vector<std::vector<InputEvent>> frames;
    int clicks;
};

TEST_F(EventSystemTest, ClickIsPressAndReleaseOnTheSameTarget) {
    using K = InputEventKind;
    // In an event the second field is the mouse button or the finger's id, followed by the
    // position. (300, 500) and (280, 470) are inside the button, (20, 20) is outside. Leaving and
    // coming back while held still clicks, because only the targets of press and release are
    // compared.
    const GestureCase cases[] = {
        {"press and release inside",
         {{{K::MouseDown, 0, 270, 480, 0}}, {{K::MouseUp, 0, 300, 500, 0}}},
         1},
        {"both in one frame", {{{K::MouseDown, 0, 270, 480, 0}, {K::MouseUp, 0, 270, 480, 0}}}, 1},
        {"release outside", {{{K::MouseDown, 0, 270, 480, 0}}, {{K::MouseUp, 0, 20, 20, 0}}}, 0},
        {"press outside, release inside",
         {{{K::MouseDown, 0, 20, 20, 0}}, {{K::MouseUp, 0, 270, 480, 0}}},
         0},
        {"out and back while held",
         {{{K::MouseDown, 0, 270, 480, 0}},
          {{K::MouseMove, 0, 20, 20, 0}},
          {{K::MouseUp, 0, 280, 470, 0}}},
         1},
        {"right button", {{{K::MouseDown, 1, 270, 480, 0}}, {{K::MouseUp, 1, 270, 480, 0}}}, 0},
        {"a finger", {{{K::TouchDown, 3, 270, 480, 0}}, {{K::TouchUp, 3, 275, 485, 0}}}, 1},
        {"a finger sliding off",
         {{{K::TouchDown, 3, 270, 480, 0}},
          {{K::TouchMove, 3, 10, 10, 0}},
          {{K::TouchUp, 3, 10, 10, 0}}},
         0},
    };
    Canvas* canvas = MakeCanvas(0);
    MakeButton(canvas->GetTransform(), "button");
    for (const GestureCase& c : cases) {
        clicks.clear();
        for (const auto& events : c.frames) Frame(events);
        // An empty frame after each gesture, so that a click reported late would still be counted
        // in its own case.
        Frame({});
        EXPECT_EQ(static_cast<int>(clicks.size()), c.clicks) << c.name;
    }
}

TEST_F(EventSystemTest, RemovedListenersAndTogglesFlipOnClick) {
    Canvas* canvas = MakeCanvas(0);
    Button* button = MakeButton(canvas->GetTransform(), "button");
    int extra = 0;
    const int id = button->OnClick().AddListener([&extra] { ++extra; });
    Click(270, 480);
    button->OnClick().RemoveListener(id);
    Click(270, 480);
    // The extra listener hears only the first click, while the one from MakeButton stays and hears
    // both.
    EXPECT_EQ(extra, 1);
    EXPECT_EQ(clicks.size(), 2u);

    // Takes the button out of the way, so that the clicks below concern the toggle alone.
    button->GetGameObject()->SetActive(false);
    GameObject* object = GameObject::Create("toggle", canvas->GetTransform());
    object->AddComponent<RectTransform>()->SizeDelta({100, 100});
    object->AddComponent<Image>();
    auto* toggle = object->AddComponent<Toggle>();
    std::vector<bool> values;
    toggle->OnValueChanged().AddListener([&values](bool on) { values.push_back(on); });
    Click(270, 480);
    Click(270, 480);
    toggle->SetIsOnWithoutNotify(true);
    // The toggle starts on, so the first click reports false and the second true. The silent set
    // adds no entry.
    EXPECT_EQ(values, (std::vector<bool>{false, true}));
}

TEST_F(EventSystemTest, PointerOverUiFollowsTheMouseAndFingers) {
    Canvas* canvas = MakeCanvas(0);
    MakeButton(canvas->GetTransform(), "button");
    Frame({{InputEventKind::MouseMove, 0, 270, 480, 0}});
    EXPECT_TRUE(system->IsPointerOverGameObject());
    Frame({{InputEventKind::MouseMove, 0, 10, 900, 0}});
    EXPECT_FALSE(system->IsPointerOverGameObject());
    // The mouse is still off the button at (10, 900), so the answer for finger 7 must come from
    // its own position. Finger 8 never touched the screen and is over nothing.
    Frame({{InputEventKind::TouchDown, 7, 300, 470, 0}});
    EXPECT_TRUE(system->IsPointerOverGameObject(7));
    EXPECT_FALSE(system->IsPointerOverGameObject(8));
}

}  // namespace
}  // namespace engine
