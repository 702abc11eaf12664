/*
 * Builds small widget trees in a private scene and checks what each UI component does to its
 * neighbours: text, colour, position, visibility and clicks. A test creates objects through the
 * fixture's helpers, adds the component, fills the public fields it does not expect the component
 * to find, and then reads the engine components back. Build order matters, because several
 * components look up their label, picture or first child themselves, so those must exist before
 * the lookup. Components with a Start method have it called by hand after their fields are set.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "framework/support/log_capture.h"
#include "support/global_state.h"
#include "ui/widgets/btn_gold_component.h"
#include "ui/widgets/btn_take_interactable_component.h"
#include "ui/widgets/btn_take_text_component.h"
#include "ui/widgets/custom_label.h"
#include "ui/widgets/follow_text_component.h"
#include "ui/widgets/text_task_image_component.h"
#include "ui/widgets/toggle_show_component.h"

namespace {

using engine::Color;
using engine::GameObject;

// Members are destroyed in reverse order, so the scene and its objects go first while the log
// capture still exists. TearDown runs before either is destroyed, which means the global state is
// reset while the objects are still alive.
class WidgetsTest : public ::testing::Test {
protected:
    void TearDown() override { testsupport::GlobalState::Reset(); }

    // Without a parent the object goes straight into the scene; with one it hangs under that
    // parent's transform. Sibling order follows call order, and tests about the first child or
    // first picture rely on that. The returned pointer is not for the caller to delete.
    GameObject* Object(const std::string& name, GameObject* parent = nullptr) {
        GameObject* object = parent != nullptr ? GameObject::Create(name, parent->GetTransform())
                                               : GameObject::Create(name, *scene);
        object->AddComponent<engine::RectTransform>();
        return object;
    }
    engine::Text* TextOn(GameObject* object, const std::string& text, bool rich = false) {
        auto* label = object->AddComponent<engine::Text>();
        label->SupportRichText(rich);
        label->SetText(text);
        return label;
    }
    static bool Shown(GameObject* object) { return object->ActiveSelf(); }

    testsupport::LogCapture log;
    std::unique_ptr<engine::Scene> scene = std::make_unique<engine::Scene>("Widgets");
};

// Covers three ways of resolving the target: both fields set, no field set but a text on the same
// object, and no text at all.
TEST_F(WidgetsTest, ACustomLabelActsOnItsPlainTextFirstAndWarnsWithoutAny) {
    GameObject* plain = Object("plain");
    engine::Text* plainText = TextOn(plain, "plain");
    GameObject* rich = Object("rich");
    engine::Text* richText = TextOn(rich, "<b>rich</b>", true);

    auto* both = Object("both")->AddComponent<CustomLabel>();
    both->lb_text = plainText;
    both->lb_tmpText = richText;
    // With both fields set only lb_text changes; the rich label keeps its old string, so a write
    // goes to one target and not to both.
    both->text("both");
    EXPECT_EQ(plainText->GetText(), "both");
    EXPECT_EQ(richText->GetText(), "<b>rich</b>");

    // No field is assigned here, so the colour can only reach richText if the component finds the
    // text beside it.
    auto* onRich = rich->AddComponent<CustomLabel>();
    onRich->color(Color(0.f, 1.f, 0.f, 1.f));
    EXPECT_EQ(richText->GetColor(), Color(0.f, 1.f, 0.f, 1.f)) << "found on its own object";
    EXPECT_EQ(onRich->text(), "<b>rich</b>");

    // With nothing to act on, the setter drops the value and logs a warning, and the getters fall
    // back to an empty string and white.
    auto* none = Object("none")->AddComponent<CustomLabel>();
    none->text("lost");
    EXPECT_EQ(none->text(), "");
    EXPECT_EQ(none->color(), Color::white());
    // Calling back() on an empty vector is undefined, so this check must stop the test first.
    ASSERT_FALSE(log.Lines().empty());
    EXPECT_EQ(log.Lines().back(), "Warning: not find any text Component");
}

TEST_F(WidgetsTest, FollowTextPutsTheIconLeftOfTheTextAndCanCentreThePair) {
    GameObject* root = Object("cost");
    // The icon is created before the text, which makes it the root's first child and therefore the
    // node the component picks up as followNode.
    GameObject* icon = Object("icon", root);
    icon->GetComponent<engine::RectTransform>()->SizeDelta({40.f, 40.f});
    engine::Text* text = TextOn(Object("text", root), "12.5K");
    auto* follow = root->AddComponent<FollowTextComponent>();
    follow->space = 10.f;
    follow->lb_Text = text;
    ASSERT_EQ(follow->followNode, icon->GetComponent<engine::RectTransform>()) << "first child";
    follow->Follow();
    const float width = text->PreferredWidth();
    // A zero width would let the position check pass without showing that the text's width counts.
    ASSERT_GT(width, 0.f);
    // Half of the icon and text widths together, plus the space, to the left. With a text width of
    // 60 this would be -(40 + 60) / 2 - 10 = -60.
    EXPECT_FLOAT_EQ(follow->followNode->AnchoredPosition().x, -(40.f + width) / 2.f - 10.f);
    EXPECT_FLOAT_EQ(follow->followNode->AnchoredPosition().y, 0.f);

    follow->isCenter = true;
    follow->CenterPos = 50.f;
    follow->Follow();
    // The root moves right of CenterPos by half of icon plus space: 50 + (40 + 10) / 2 = 75. Once
    // the icon is hidden that shift disappears and the root sits at 50.
    EXPECT_FLOAT_EQ(root->GetComponent<engine::RectTransform>()->AnchoredPosition().x, 75.f);
    icon->SetActive(false);
    follow->Follow();
    EXPECT_FLOAT_EQ(root->GetComponent<engine::RectTransform>()->AnchoredPosition().x, 50.f);
}

TEST_F(WidgetsTest, AGreyedButtonStillTakesClicksOnlyWhenItMayBeTouched) {
    // Each pass builds a new button and a new counter, so clicks from the first pass cannot leak
    // into the second.
    for (bool canTouch : {false, true}) {
        SCOPED_TRACE(canTouch ? "interactableCanTouch" : "plain");
        GameObject* object = Object("btn");
        auto* button = object->AddComponent<engine::Button>();
        GameObject* pictureObject = Object("picture", object);
        auto* picture = pictureObject->AddComponent<engine::Image>();
        // A colour other than white shows that switching back on restores the remembered colour
        // instead of resetting to white.
        picture->SetColor(Color(1.f, 0.8f, 0.9f, 1.f));
        int clicks = 0;
        button->OnClick().AddListener([&clicks] { ++clicks; });
        auto* grey = object->AddComponent<BtnTakeInteractableComponent>();
        grey->interactableCanTouch = canTouch;
        EXPECT_EQ(grey->image, picture) << "the first picture among the children";
        EXPECT_EQ(button->DisabledColor(), Color::white());

        grey->interactable(false);
        EXPECT_EQ(picture->GetColor(), Color(0.5f, 0.5f, 0.5f, 1.f));
        button->Press();
        // The press while grey counts only with interactableCanTouch, so the totals run 0 then 1
        // without it, and 1 then 2 with it.
        EXPECT_EQ(clicks, canTouch ? 1 : 0);

        grey->interactable(true);
        EXPECT_EQ(picture->GetColor(), Color(1.f, 0.8f, 0.9f, 1.f));
        button->Press();
        EXPECT_EQ(clicks, canTouch ? 2 : 1);
    }
}

TEST_F(WidgetsTest, TheNewImageLookLaysAGreyPictureUnderTheButtonWhileItIsOff) {
    GameObject* object = Object("btn");
    object->AddComponent<engine::Button>();
    Object("picture", object)->AddComponent<engine::Image>();
    auto* grey = object->AddComponent<BtnTakeInteractableComponent>();
    // The look is chosen before the first switch off, since that call is the one expected to
    // produce grapObj.
    grey->interacterableType = InteracterableType::ChangeNewImage;
    grey->interactable(false);
    ASSERT_NE(grey->grapObj, nullptr);
    EXPECT_EQ(grey->grapObj->Name(), "grapObj");
    // Child index 0 puts the grey object ahead of the existing picture, although it was created
    // later.
    EXPECT_EQ(object->GetTransform()->GetChild(0)->GetGameObject(), grey->grapObj) << "first";
    EXPECT_TRUE(Shown(grey->grapObj));
    grey->interactable(true);
    // Switching on hides the object and does not drop it: grapObj is still read here.
    EXPECT_FALSE(Shown(grey->grapObj));
}

// The label, its icons and the picture are all in place before BtnTakeTextComponent is added. The
// test never hands it the label, yet state, image type and message all have to arrive there.
TEST_F(WidgetsTest, ATextButtonColoursItsLabelAndLocksByState) {
    GameObject* object = Object("btn");
    auto* button = object->AddComponent<engine::Button>();
    Object("picture", object)->AddComponent<engine::Image>();
    GameObject* labelObject = Object("label", object);
    TextOn(labelObject, "100");
    auto* label = labelObject->AddComponent<CustomLabel>();
    GameObject* gold = Object("gold", labelObject);
    GameObject* video = Object("video", labelObject);
    auto* icons = labelObject->AddComponent<TextTaskImageComponent>();
    icons->Gold = gold;
    icons->Video = video;
    EXPECT_EQ(icons->lb_Text, label);

    auto* take = object->AddComponent<BtnTakeTextComponent>();
    take->ChangeLbColor = true;
    take->NoEnoughTextColor = Color(1.f, 0.f, 0.f, 1.f);
    take->MaxTextColor = Color(0.f, 0.f, 1.f, 1.f);
    take->Start();
    struct Case {
        BtnTakeTextComponent::BtnState state;
        Color color;
        bool interactable;
    };
    using S = BtnTakeTextComponent::BtnState;
    // Init comes last so that it has to undo the lock and the colour left by Max, not merely match
    // a fresh button.
    for (const Case& c :
         {Case{S::NoEnough, {1.f, 0.f, 0.f, 1.f}, false}, Case{S::Max, {0.f, 0.f, 1.f, 1.f}, false},
          Case{S::Init, Color::white(), true}}) {
        SCOPED_TRACE(static_cast<int>(c.state));
        take->SetBtnState(c.state);
        EXPECT_EQ(label->color(), c.color);
        EXPECT_EQ(take->interactable(), c.interactable);
        EXPECT_EQ(button->Interactable(), c.interactable);
    }

    take->ShowImageType(TextTaskImageComponent::ImageType::Video);
    EXPECT_FALSE(Shown(gold));
    EXPECT_TRUE(Shown(video));
    // None hides the video icon as well, leaving neither of the two visible.
    take->ShowImageType(TextTaskImageComponent::ImageType::None);
    EXPECT_FALSE(Shown(video));
    take->SetMessage("250");
    EXPECT_EQ(label->text(), "250");
}

// The cover and the cost text are assigned before Start, which has to put both into the usable
// look: cover hidden, cost white.
TEST_F(WidgetsTest, AGoldButtonCoversItselfAndReddensItsCostWhileItCannotBeUsed) {
    GameObject* object = Object("btn");
    auto* button = object->AddComponent<engine::Button>();
    GameObject* cover = Object("cover", object);
    engine::Text* cost = TextOn(Object("cost", object), "");
    auto* gold = object->AddComponent<BtnGoldComponent>();
    gold->m_unactive = cover;
    gold->lb_cost2 = cost;
    gold->Start();
    EXPECT_FALSE(Shown(cover));
    EXPECT_EQ(cost->GetColor(), Color::white());
    gold->interactable(false);
    EXPECT_TRUE(Shown(cover));
    EXPECT_EQ(cost->GetColor(), Color(1.f, 0.f, 0.f, 1.f));
    EXPECT_FALSE(button->Interactable());
    // The message is set while the button is locked, so the cost text keeps updating in that
    // state.
    gold->SetMessage("1.5K");
    EXPECT_EQ(cost->GetText(), "1.5K");
}

TEST_F(WidgetsTest, AToggleShowsOneListWhenOnAndTheOtherWhenOff) {
    GameObject* object = Object("toggle");
    auto* toggle = object->AddComponent<engine::Toggle>();
    GameObject* off = Object("off");
    GameObject* on = Object("on");
    auto* show = object->AddComponent<ToggleShowComponent>();
    show->UncheckShowObj = {off};
    show->CheckShowObj = {on};
    // The toggle is set before Start, so Start itself must apply the current state. The later
    // change to on is not followed by any call on the component, which shows that it reacts to the
    // toggle by itself.
    toggle->IsOn(false);
    show->Start();
    EXPECT_TRUE(Shown(off));
    EXPECT_FALSE(Shown(on));
    toggle->IsOn(true);
    EXPECT_FALSE(Shown(off));
    EXPECT_TRUE(Shown(on));
}

}  // namespace
