/*
 * Follows entities through show, hide, pooling and reuse, mostly with a logic class that records
 * what its hooks receive. A hidden instance becomes free for reuse at the next entity step, which
 * the fixture triggers by hand, so a test decides whether a show clones or reuses. Each showing
 * gets a new id even when the object is an old one, and handles depend on that difference.
 * Failures are checked either as exceptions or as the last line of the captured log.
 */
#include "framework/runtime/entity/entity_component.h"
#include "framework/runtime/entity/entity_handle.h"
#include "framework/runtime/runtime_types.h"

#include <gtest/gtest.h>

#include "support/global_state.h"

#include <any>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/app/frame_loop.h"
#include "engine/app/null_platform.h"
#include "engine/core/destroy_queue.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/time/time.h"
#include "framework/core/base/loomkit_entry.h"
#include "framework/core/base/loomkit_exception.h"
#include "support/log_capture.h"

using LoomkitRuntime::EntityComponent;
using LoomkitRuntime::EntityLogic;

namespace {

// Records its hook calls in public fields, so tests can tell a fresh instance from a reused one
// and select entities by the data they were shown with.
class CustomerLogic : public EntityLogic {
public:
    void OnInit(const std::any& userData) override {
        EntityLogic::OnInit(userData);
        ++initCount;
    }
    void OnShow(const std::any& userData) override {
        EntityLogic::OnShow(userData);
        // The data must hold an int, or any_cast throws. The value -1 marks a show without data
        // and differs from the initial 0, which means not shown yet.
        shownWith = userData.has_value() ? std::any_cast<int>(userData) : -1;
        // Throws after shownWith is stored, so the data is recorded even for a failing show.
        if (throwOnShow) throw std::runtime_error("bad show");
    }
    void OnUpdate(float, float) override { ++updates; }
    int initCount = 0;
    int shownWith = 0;
    int updates = 0;
    bool throwOnShow = false;
};

// Gives the tests a second group, needed to see that ids are shared between groups.
class MoneyLogic : public EntityLogic {};

class EntityComponentTest : public ::testing::Test {
protected:
    EntityComponentTest() {
        LoomkitRuntime::RuntimeTypes::Register();
        engine::Time::Reset();
        entities = engine::GameObject::Create("Entity")->AddComponent<EntityComponent>();
        engine::FrameLoop::RunFrame(platform);
        customerTemplate = engine::GameObject::Create("Customer");
        moneyTemplate = engine::GameObject::Create("Money");
        // Groups take the name of their class, so this one is later found as "CustomerLogic". An
        // entity can be shown once its group exists.
        entities->AddEntityGroup<CustomerLogic>();
        entities->AddEntityGroup<MoneyLogic>();
    }
    ~EntityComponentTest() override {
        // Takes the scene down before the global state is reset, while the modules its objects may
        // use are still there.
        scene.reset();
        testsupport::GlobalState::Reset();
    }
    // Updates the modules without running an engine frame. Shown entities get their update here,
    // and instances hidden earlier become free.
    void Step() { Loomkit::LoomkitEntry::Update(0.02f, 0.02f); }
    // Passes an int in every case, so shownWith holds that number and not -1. The name is the
    // asset name, which group hiding and pool reuse go by.
    CustomerLogic* ShowCustomer(int data, const std::string& name = "Customer") {
        return entities->ShowEntity<CustomerLogic>(name, customerTemplate, data);
    }

    testsupport::LogCapture log;
    std::unique_ptr<engine::Scene> scene = std::make_unique<engine::Scene>("Test");
    engine::NullPlatform platform;
    EntityComponent* entities = nullptr;
    engine::GameObject* customerTemplate = nullptr;
    engine::GameObject* moneyTemplate = nullptr;
};

TEST_F(EntityComponentTest, GroupNodesLiveUnderTheInstanceRoot) {
    engine::Transform* node = entities->GetEntityGroupParent("CustomerLogic");
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->GetGameObject()->Name(), "Entity Group - CustomerLogic");
    EXPECT_EQ(node->Parent(), entities->InstanceRoot());
    EXPECT_EQ(entities->InstanceRoot()->GetGameObject()->Name(), "Entity Instances");
    // Adding a group twice is refused with false and no exception; the count stays at the two
    // groups made by the constructor.
    EXPECT_FALSE(entities->AddEntityGroup<CustomerLogic>());
    EXPECT_EQ(entities->EntityGroupCount(), 2);
}

TEST_F(EntityComponentTest, SameFrameReshowClonesAndALaterFrameReusesWithoutInit) {
    CustomerLogic* first = ShowCustomer(1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetTransform()->Parent(), entities->GetEntityGroupParent("CustomerLogic"));
    entities->HideEntity(first);
    EXPECT_FALSE(first->GetGameObject()->ActiveSelf());

    // No step has run since the hide, so the first instance is not free and a second clone is
    // made.
    CustomerLogic* second = ShowCustomer(2);
    EXPECT_NE(second, first) << "the hidden instance stays in use until the next entity step";

    Step();
    // The second instance is still shown, which leaves the first as the one the pool can give out.
    CustomerLogic* third = ShowCustomer(3);
    EXPECT_EQ(third, first);
    // Still 1 after two showings of this object, while shownWith moved from 1 to 3: reuse runs
    // OnShow again but not OnInit.
    EXPECT_EQ(third->initCount, 1);
    EXPECT_EQ(third->shownWith, 3);
    EXPECT_TRUE(third->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(third->Available());
}

TEST_F(EntityComponentTest, IdsGrowAcrossGroupsAndAreNeverReused) {
    std::vector<int> ids;
    CustomerLogic* customer = ShowCustomer(0);
    ids.push_back(customer->Entity()->Id());
    ids.push_back(entities->ShowEntity<MoneyLogic>("Money", moneyTemplate)->Entity()->Id());
    entities->HideEntity(customer);
    Step();
    ids.push_back(ShowCustomer(0)->Entity()->Id());
    // The customer takes 1 and the money 2 from one shared counter. The customer shown after the
    // step takes 3, although its first showing with id 1 has ended.
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 3}));
}

TEST_F(EntityComponentTest, SecondHideFails) {
    CustomerLogic* customer = ShowCustomer(0);
    entities->HideEntity(customer);
    // A plain try block is used because the message is compared too. It names the entity by id and
    // asset name, here "[1]Customer".
    try {
        entities->HideEntity(customer);
        FAIL() << "second hide accepted";
    } catch (const Loomkit::LoomkitException& e) {
        EXPECT_STREQ(e.what(),
                     "Entity group 'CustomerLogic' not exists specified entity '[1]Customer'.");
    }
}

TEST_F(EntityComponentTest, GroupHideByAssetNameAndOnAMissingGroup) {
    ShowCustomer(0, "A");
    CustomerLogic* b = ShowCustomer(0, "B");
    ShowCustomer(0, "A");
    EXPECT_EQ(entities->HideGroupEntity<CustomerLogic>("A").size(), 2u);
    // The first "A" was shown earlier than b, but hidden entities are left out of the lookup.
    EXPECT_EQ(entities->GetEntity<CustomerLogic>(), b);

    // A local class that never gets a group. Hiding by it gives an empty list and a logged error,
    // where hiding a single entity twice throws.
    class NeverGrouped : public EntityLogic {};
    EXPECT_TRUE(entities->HideGroupEntity<NeverGrouped>().empty());
    EXPECT_EQ(log.Lines().back(), "Error: Not find Group:NeverGrouped");
}

TEST_F(EntityComponentTest, ConditionLookupFollowsShowOrder) {
    ShowCustomer(1);
    CustomerLogic* second = ShowCustomer(2);
    ShowCustomer(2);
    // Two entities match the value 2, and the one shown earlier is returned.
    EXPECT_EQ(
        entities->GetEntity<CustomerLogic>([](CustomerLogic* c) { return c->shownWith == 2; }),
        second);
    std::vector<CustomerLogic*> found;
    entities->GetEntities<CustomerLogic>([](CustomerLogic* c) { return c->shownWith == 2; }, found);
    EXPECT_EQ(found.size(), 2u);
    EXPECT_EQ(found.front(), second);
}

TEST_F(EntityComponentTest, ShownEntitiesAreSteppedAndHookExceptionsAreLogged) {
    // Set on the template before the first show, so the instance made from it carries the flag and
    // throws in its own OnShow.
    customerTemplate->AddComponent<CustomerLogic>()->throwOnShow = true;
    CustomerLogic* customer = ShowCustomer(5);
    ASSERT_NE(customer, nullptr);
    // The exception does not reach the caller: it is logged, and the logic is still returned and
    // counted.
    EXPECT_EQ(log.Lines().back(), "Error: Entity '[1]Customer' OnShow with exception 'bad show'.");
    EXPECT_EQ(entities->EntityCount(), 1) << "the show carries on";
    Step();
    Step();
    // Two steps give two updates, so the show itself does not call OnUpdate and the failed hook
    // does not stop later steps.
    EXPECT_EQ(customer->updates, 2);
}

TEST_F(EntityComponentTest, ExistingObjectKeepsItsParentAndJoinsThePool) {
    engine::GameObject* holder = engine::GameObject::Create("Holder");
    engine::GameObject* spot = engine::GameObject::Create("Spot", holder->GetTransform());
    // Shows the given object itself instead of a clone, and leaves it where it is rather than
    // moving it below the group node.
    MoneyLogic* money = entities->AddEntityAndShow<MoneyLogic>("Spot", spot);
    ASSERT_NE(money, nullptr);
    EXPECT_EQ(spot->GetTransform()->Parent(), holder->GetTransform());
    entities->HideEntity(money);
    Step();
    // The asset name "Spot" matches the pooled instance, so that object comes back and the
    // template passed here is not cloned.
    EXPECT_EQ(entities->ShowEntity<MoneyLogic>("Spot", moneyTemplate), money);
}

TEST_F(EntityComponentTest, ConfigShowWithoutARowLogsAndGivesNone) {
    EXPECT_EQ(entities->ShowEntityFormConfig<CustomerLogic>("World9"), nullptr);
    EXPECT_EQ(log.Lines().back(), "Error: EntitiesConfigInfo is null,configName:World9");
}

TEST_F(EntityComponentTest, VisibleOnAHiddenLogicWarns) {
    CustomerLogic* customer = ShowCustomer(0);
    entities->HideEntity(customer);
    customer->Visible(true);
    // The warning uses the name of the scene object with its clone suffix, not the "[id]name" form
    // seen in the other messages.
    EXPECT_EQ(log.Lines().back(), "Warning: Entity 'Customer(Clone)' is not available.");
    EXPECT_FALSE(customer->GetGameObject()->ActiveSelf());
}

}  // namespace

TEST_F(EntityComponentTest, AHandleResolvesOnlyWhileItsShowingLasts) {
    using Handle = LoomkitRuntime::EntityHandle<CustomerLogic>;
    EXPECT_EQ(Handle().Get(), nullptr);
    EXPECT_EQ(Handle(nullptr).Get(), nullptr);

    CustomerLogic* first = ShowCustomer(1);
    // Made while the entity is shown; the same handle is checked again after the hide and after
    // the reuse.
    const Handle kept(first);
    EXPECT_EQ(kept.Get(), first);
    EXPECT_EQ(kept.EntityId(), first->Entity()->Id());
    EXPECT_EQ(kept->shownWith, 1);

    entities->HideEntity(first);
    EXPECT_EQ(kept.Get(), nullptr) << "hidden";
    EXPECT_EQ(Handle(first).Get(), nullptr) << "a hidden logic gives an empty handle";

    Step();
    // The address is the same as before but the entity id is not: 1 for the first showing, 2 for
    // this one. A stored pointer alone could not tell them apart.
    CustomerLogic* reused = ShowCustomer(2);
    ASSERT_EQ(reused, first) << "the pool hands the same object out again";
    EXPECT_EQ(kept.Get(), nullptr) << "the old showing stays gone";
    const Handle current(reused);
    EXPECT_EQ(current.Get(), reused);
    // Both handles were made from the same address, so equality has to separate the showings as
    // well.
    EXPECT_FALSE(current == kept);

    // Destroys the object without hiding the entity first, and the handle still has to give null.
    engine::Object::DestroyImmediate(reused->GetGameObject());
    EXPECT_EQ(current.Get(), nullptr) << "destroyed";
}
