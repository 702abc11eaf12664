#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/lauch.h"
#include "engine/core/type_registry.h"
#include "engine/time/time.h"
#include "framework/core/pool/reference_pool.h"
#include "framework/runtime/entity/entity_component.h"
#include "framework/runtime/entity/entity_logic.h"
#include "framework/support/log_capture.h"
#include "scene/create_customer_child.h"
#include "scene/create_customer_data.h"
#include "scene/i_can_line_interface.h"
#include "scene/i_custom_kind_interface.h"
#include "scene/line_up_child.h"
#include "scene/spawn_data.h"
#include "scene/world_entity.h"
#include "support/salon_harness.h"
#include "world/game_event_info.h"

namespace {

using CustomerType = ConstClassValue::CustomerType;

// A customer that only stands where it was spawned: washing customers join the washing queue.
class QueueingCustomer final : public LoomkitRuntime::EntityLogic,
                               public ICustomKindInterface,
                               public ICanLineInterface {
public:
    // Static, so it outlives a test and is cleared in SetUp. The pointers are not owned.
    static inline std::vector<QueueingCustomer*> s_Shown;

    CustomerType type = CustomerType::WashHair;
    bool leaving = false;

    // The any must hold exactly a CustomData*, or any_cast throws. The kind is copied out before
    // the data goes back to the pool, because a released object may be handed out again.
    void OnShow(const std::any& userData) override {
        EntityLogic::OnShow(userData);
        auto* data = std::any_cast<CustomData*>(userData);
        type = data->CustomType;
        EXPECT_FALSE(data->IsQuarel);
        Loomkit::ReferencePool::Release(data);
        leaving = false;
        if (type == CustomerType::WashHair) World()->WashHairLineUp->AddLineup(this);
        s_Shown.push_back(this);
    }
    // Takes the customer off the list only. It does not leave the washing queue here.
    void OnHide(bool isShutdown, const std::any& userData) override {
        s_Shown.erase(std::remove(s_Shown.begin(), s_Shown.end(), this), s_Shown.end());
        EntityLogic::OnHide(isShutdown, userData);
    }
    CustomerType GetCustomType() const override { return type; }
    bool IsLeaving() const override { return leaving; }
    bool IsPaying() const override { return false; }
    bool CanGo() const override { return true; }

    static WorldEntity* World() { return Lauch::Entity->GetEntity<WorldEntity>(); }
};

// One string serves as the registered type name, the spawners' logic name and the entity group, so
// the three always match.
constexpr const char* kTestLogic = "QueueingCustomer";

class CreateCustomerChildTest : public ::testing::Test {
protected:
    // Registration lasts for the whole process, hence the check before it. A failed run returns at
    // the assertion, before the group is added.
    void SetUp() override {
        if (!engine::TypeRegistry::IsRegistered(kTestLogic))
            engine::TypeRegistry::Register<QueueingCustomer, engine::Behaviour>(kTestLogic);
        QueueingCustomer::s_Shown.clear();
        CreateCustomerChild::CustomLogicName = kTestLogic;
        ASSERT_TRUE(salon.RunToBattle());
        Lauch::Entity->AddEntityGroup(kTestLogic);
    }
    // CustomLogicName is static, so a changed name would carry over into later tests. This also
    // undoes the unknown name that the last test sets.
    void TearDown() override { CreateCustomerChild::CustomLogicName = "CustomEntity"; }

    CreateCustomerChild* Spawner(CustomerType type) const {
        return QueueingCustomer::World()->GetEntityChild<CreateCustomerChild>(
            [type](CreateCustomerChild* s) { return s->Data->CustomerType == type; });
    }
    // Counts customers who are leaving or out of the queue too, as long as they are still shown.
    static int Shown(CustomerType type) {
        return static_cast<int>(
            std::count_if(QueueingCustomer::s_Shown.begin(), QueueingCustomer::s_Shown.end(),
                          [type](const QueueingCustomer* c) { return c->type == type; }));
    }
    // Game seconds until a customer of the kind more than `count` is shown, or -1.
    double SecondsUntilMoreThan(CustomerType type, int count, double maxSeconds) {
        const double start = engine::Time::TimeSinceStart();
        if (!salon.RunUntil([&] { return Shown(type) > count; }, maxSeconds)) return -1;
        return engine::Time::TimeSinceStart() - start;
    }
    // The assertion returns from this helper alone; the calling test goes on.
    static void FinishGuideEvent(const char* name) {
        GameEventInfo* gameEvent = testsupport::SalonHarness::FindGuideEvent(name);
        ASSERT_NE(gameEvent, nullptr);
        gameEvent->StartGameEvent();
        gameEvent->FinishGameEvent();
    }

    testsupport::SalonHarness salon;
};

TEST_F(CreateCustomerChildTest, TheWashingSpawnerWaitsForItsGuideEventThenSendsOneTwoSecondsLater) {
    EXPECT_LT(SecondsUntilMoreThan(CustomerType::WashHair, 0, 10.0), 0);
    EXPECT_EQ(Spawner(CustomerType::WashHair)->GetCustomMaxCount(), 0);

    FinishGuideEvent(ConstClassValue::GameEventName_ShowFirstCustomer);
    // The tolerance is two and a half frames at 60 a second, about 0.042 s.
    EXPECT_NEAR(SecondsUntilMoreThan(CustomerType::WashHair, 0, 10.0), 2.0, 2.5 / 60.0);
    EXPECT_EQ(Shown(CustomerType::Vip) + Shown(CustomerType::Mask), 0);
}

TEST_F(CreateCustomerChildTest, EightQueuedStopTheWashingSpawnerAndALeaveRestartsItsClock) {
    Spawner(CustomerType::WashHair)->guideIsFinish = true;
    // Eight customers at two seconds each need about 16 s, which fits in the 20.
    ASSERT_TRUE(salon.RunUntil([] { return Shown(CustomerType::WashHair) == 8; }, 20.0));
    EXPECT_LT(SecondsUntilMoreThan(CustomerType::WashHair, 8, 10.0), 0);
    LineUpChild* queue = QueueingCustomer::World()->WashHairLineUp;
    ASSERT_EQ(queue->LineUpCount(), 8);

    // The front customer leaves for a station: it is no longer in the queue but still shown.
    queue->LeaveLine(queue->GetFirstLine());
    // Seven are queued but eight are still shown, so the next arrival makes nine shown. It takes
    // the full two seconds although the spawner had been idle for ten, so the time spent full is
    // not credited.
    EXPECT_NEAR(SecondsUntilMoreThan(CustomerType::WashHair, 8, 10.0), 2.0, 2.5 / 60.0);
    EXPECT_EQ(queue->LineUpCount(), 8);
}

TEST_F(CreateCustomerChildTest, VipAndMaskSpawnersKeepTheirMaximumOfCustomersWhoAreNotLeaving) {
    struct Case {
        CustomerType type;
        int maximum;
        double interval;
    };
    for (const Case& c : {Case{CustomerType::Vip, 1, 30.0}, Case{CustomerType::Mask, 5, 5.0}}) {
        CreateCustomerChild* spawner = Spawner(c.type);
        spawner->guideIsFinish = true;
        EXPECT_EQ(spawner->GetCustomMaxCount(), c.maximum);
        EXPECT_NEAR(SecondsUntilMoreThan(c.type, 0, 60.0), c.interval, 2.5 / 60.0);
        // The slowest fill is five masks at 5 s each, about 25 s.
        ASSERT_TRUE(salon.RunUntil([&] { return Shown(c.type) == c.maximum; }, 60.0));
        EXPECT_LT(SecondsUntilMoreThan(c.type, c.maximum, c.interval * 2), 0);

        // One on its way out no longer counts.
        for (QueueingCustomer* customer : QueueingCustomer::s_Shown)
            if (customer->type == c.type) {
                // The customer stays in s_Shown, so the replacement lifts the count to maximum +
                // 1, for example from five masks to six.
                customer->leaving = true;
                break;
            }
        EXPECT_NEAR(SecondsUntilMoreThan(c.type, c.maximum, 60.0), c.interval, 2.5 / 60.0);
        spawner->guideIsFinish = false;
    }
    EXPECT_EQ(Shown(CustomerType::WashHair), 0);
}

TEST_F(CreateCustomerChildTest, TheDebugVipComesAtOnceUnlessAVipIsAlreadyThere) {
    testsupport::LogCapture log;
    CreateCustomerChild* spawner = Spawner(CustomerType::WashHair);
    // Called on the washing spawner, whose guide step is still open: the debug call depends on
    // neither the spawner's own kind nor its guide. No frame runs before the count is checked.
    spawner->GM_AddVipCustom();
    EXPECT_EQ(Shown(CustomerType::Vip), 1);
    spawner->GM_AddVipCustom();
    EXPECT_EQ(Shown(CustomerType::Vip), 1);
    EXPECT_NE(std::find(log.Lines().begin(), log.Lines().end(), "Warning: 已经有vip顾客"),
              log.Lines().end());
}

TEST_F(CreateCustomerChildTest, WithoutARegisteredCustomerLogicSpawningFailsWithOneClearError) {
    testsupport::LogCapture log;
    CreateCustomerChild::CustomLogicName = "NoSuchCustomer";
    Spawner(CustomerType::WashHair)->guideIsFinish = true;
    // The condition never holds, so this just lets 7 s pass. That covers three washing intervals,
    // at 2, 4 and 6 s, so a single error line means later attempts stay silent.
    salon.RunUntil([] { return false; }, 7.0);
    EXPECT_EQ(QueueingCustomer::s_Shown.size(), 0u);
    const auto errors = std::count(
        log.Lines().begin(), log.Lines().end(),
        "Error: No customer can be spawned: no entity logic is registered as 'NoSuchCustomer'");
    EXPECT_EQ(errors, 1);
}

}  // namespace
