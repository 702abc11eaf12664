/*
 * Checks how views hang below an entity logic: a subtree goes when its logic is hidden, children
 * are found by class, marked buttons reach the logic as clicks, and a view's root follows the life
 * of its scene object. Views, logic and the press counter append strings to one list, reached
 * through a global pointer, so a test can compare order as well as content. The fixture sets up
 * the scene, the entity component and one group before a test runs, and tears them down in a fixed
 * order.
 */
#include "framework/runtime/entity/entity_child_view.h"

#include <gtest/gtest.h>

#include "support/global_state.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/app/frame_loop.h"
#include "engine/app/null_platform.h"
#include "engine/core/destroy_queue.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/time/time.h"
#include "engine/ui/button.h"
#include "framework/core/base/loomkit_entry.h"
#include "framework/core/events/i_event_manager.h"
#include "framework/core/ui/show_ui_open_event_arg.h"
#include "framework/runtime/entity/entity_child_view_ui_bind_behaviour.h"
#include "framework/runtime/entity/entity_component.h"
#include "framework/runtime/entity/entiy_logic_ui_bind_behaviour.h"
#include "framework/runtime/runtime_types.h"
#include "framework/runtime/ui/auto_add_listener_button.h"
#include "framework/runtime/ui/button_wiring.h"
#include "framework/runtime/ui/ui_bind_mon_behaviour.h"
#include "support/log_capture.h"

using namespace LoomkitRuntime;

namespace {

// Gives the view and logic classes, which the framework creates, a way to the running fixture's
// list. It is null outside a fixture's life, so their handlers must not run then.
std::vector<std::string>* g_Calls = nullptr;

class CounterView : public EntityChildView {
public:
    void OnShow(const std::any&) override {
        // Goes through the view's own Subscribe, so the view can drop the handler when it is
        // released. The view is also the owner token, which lets two views listen to the same id
        // without counting as duplicates.
        Subscribe(Loomkit::ShowUIOpenEventArg::EventId(),
                  Loomkit::GameEventHandler::Bind(
                      this, [](void*, Loomkit::GameEventArgs&) { g_Calls->push_back("heard"); }));
    }
};
// Adds no behaviour; a separate type is needed to tell an exact class match from a match on the
// base.
class SpecialCounterView final : public CounterView {};

class StationBind final : public UIBindMonBehaviour {};

class StationLogic final : public EntiyLogicUIBindBehaviour<StationBind> {
public:
    void OnClick(const std::string& name, engine::Button*) override {
        g_Calls->push_back("click " + name);
    }
};

class ChildViewTest : public ::testing::Test {
protected:
    ChildViewTest() {
        LoomkitRuntime::RuntimeTypes::Register();
        g_Calls = &calls;
        engine::Time::Reset();
        entities = engine::GameObject::Create("Entity")->AddComponent<EntityComponent>();
        engine::FrameLoop::RunFrame(platform);
        entities->AddEntityGroup<StationLogic>();
        // The hook captures the fixture, so the destructor has to clear it before the fixture is
        // gone.
        ButtonWiring::ButtonPressCounter() = [this] { calls.push_back("count"); };
    }
    ~ChildViewTest() override {
        ButtonWiring::ButtonPressCounter() = nullptr;
        // The scene goes while g_Calls is still set, so a handler that runs during teardown still
        // has a list to write to.
        scene.reset();
        testsupport::GlobalState::Reset();
        g_Calls = nullptr;
    }
    // A null target leaves the button without a named holder; a target ties it to that one bind
    // behaviour.
    engine::Button* AddButton(engine::GameObject* parent, const std::string& name,
                              ListenerType type, UIBindMonBehaviour* target = nullptr) {
        auto* object = engine::GameObject::Create(name, parent->GetTransform());
        auto* button = object->AddComponent<engine::Button>();
        auto* marker = object->AddComponent<AutoAddListenerButton>();
        marker->listenerType = type;
        marker->target = target;
        return button;
    }
    // FireNow delivers before it returns, so the list can be read straight after this call.
    void FireOpen() {
        Loomkit::LoomkitEntry::GetModule<Loomkit::IEventManager>()->FireNow(
            nullptr, Loomkit::ShowUIOpenEventArg::Create("x"));
    }

    // Declared first and therefore destroyed last, after the members below.
    std::vector<std::string> calls;
    testsupport::LogCapture log;
    // Built by its initializer, so a scene exists before the constructor body creates objects.
    std::unique_ptr<engine::Scene> scene = std::make_unique<engine::Scene>("Test");
    engine::NullPlatform platform;
    EntityComponent* entities = nullptr;
};

TEST_F(ChildViewTest, HidingTheLogicReleasesTheWholeSubtreeAndItsHandlers) {
    engine::GameObject* station = engine::GameObject::Create("Station");
    station->AddComponent<StationBind>();
    auto* logic = entities->AddEntityAndShow<StationLogic>("Station", station);
    auto* child = logic->AddChildEntity<CounterView>(station->GetTransform());
    // A child of the child, so the release has to reach two levels down.
    child->AddChildEntity<CounterView>(station->GetTransform());
    FireOpen();
    EXPECT_EQ(calls, (std::vector<std::string>{"heard", "heard"}));

    entities->HideEntity(logic);
    // Cleared after the hide, so the check below sees just what the second event adds.
    calls.clear();
    FireOpen();
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(logic->ChildViews().empty());
}

TEST_F(ChildViewTest, ChildLookupMatchesTheExactClass) {
    CounterView* owner = EntityChildView::Create<CounterView>(nullptr);
    auto* special = owner->AddChildEntity<SpecialCounterView>(nullptr);
    // The child is a CounterView by inheritance, yet asking for the base class gives null.
    EXPECT_EQ(owner->GetEntityChild<CounterView>(), nullptr);
    EXPECT_EQ(owner->GetEntityChild<SpecialCounterView>(), special);
    EXPECT_TRUE(owner->RemoveChildEntity(special));
    // A repeated removal reports false instead of throwing.
    EXPECT_FALSE(owner->RemoveChildEntity(special));
    Loomkit::ReferencePool::Release(owner);
}

TEST_F(ChildViewTest, ButtonsOfAnotherHolderAreIgnoredAndClicksCountBeforeTheHandler) {
    engine::GameObject* station = engine::GameObject::Create("Station");
    auto* bind = station->AddComponent<StationBind>();
    engine::GameObject* inner = engine::GameObject::Create("Inner", station->GetTransform());
    auto* innerBind = inner->AddComponent<StationBind>();
    engine::Button* own = AddButton(station, "btnLevel", ListenerType::Custom);
    // Lies below the station in the hierarchy but names the inner bind as its target, so the
    // station's bind must pass over it.
    AddButton(inner, "btnOther", ListenerType::Custom, innerBind);
    AddButton(station, "btnNone", ListenerType::None);

    // The buttons must exist by now, because the bind's list is filled by the time this call
    // returns.
    entities->AddEntityAndShow<StationLogic>("Station", station);
    EXPECT_EQ(bind->addBtnListenerList, std::vector<engine::Button*>{own});
    own->Press();
    EXPECT_EQ(calls, (std::vector<std::string>{"count", "click btnLevel"}));
}

}  // namespace

TEST_F(ChildViewTest, TheRootReadsNullOnceItsObjectIsDestroyed) {
    engine::GameObject* part = engine::GameObject::Create("Part");
    CounterView* view = EntityChildView::Create<CounterView>(part->GetTransform());
    EXPECT_EQ(view->Root(), part->GetTransform());
    // The view is not destroyed with the object; it still has to be released to the pool at the
    // end.
    engine::Object::DestroyImmediate(part);
    EXPECT_EQ(view->Root(), nullptr);
    Loomkit::ReferencePool::Release(view);
}
