#include "framework/core/events/event_subscriber.h"

#include <gtest/gtest.h>

#include "support/global_state.h"

#include <memory>
#include <string>
#include <vector>

#include "framework/core/base/loomkit_entry.h"
#include "framework/core/events/event_id_generator.h"
#include "framework/core/pool/reference_pool.h"

namespace {

class PingArg final : public Loomkit::GameEventArgs {
public:
    static int EventId() { return Loomkit::EventIdGenerator::Of<PingArg>(); }
    int Id() const override { return EventId(); }
    void Clear() override {}
};

struct Owner {
    int pings = 0;
    void OnPing(void*, Loomkit::GameEventArgs&) { ++pings; }
    Loomkit::GameEventHandler Handler() {
        return Loomkit::GameEventHandler::Bind<&Owner::OnPing>(this);
    }
};

// Notes its tag instead of undoing anything, so the log shows which registrations were undone and
// in what order. The log must outlive it.
struct Registration : Loomkit::IUnRegister {
    std::vector<int>* log;
    int tag;
    Registration(std::vector<int>* l, int t) : log(l), tag(t) {}
    void UnRegister() override { log->push_back(tag); }
};

// An observable value as far as the subscriber cares: Register returns the registration.
struct FakeProperty {
    std::vector<int>* log;
    int next = 0;
    template <class F>
    std::shared_ptr<Loomkit::IUnRegister> Register(F&&) {
        // Tags count up from 0 per property, so two registrations are logged as 0 and 1.
        return std::make_shared<Registration>(log, next++);
    }
};

class EventSubscriberTest : public ::testing::Test {
protected:
    // The event manager is a global module, so subscriptions would carry over into the next test
    // without this reset.
    void TearDown() override { testsupport::GlobalState::Reset(); }
    Loomkit::IEventManager* Events() {
        return Loomkit::LoomkitEntry::GetModule<Loomkit::IEventManager>();
    }
};

}  // namespace

TEST_F(EventSubscriberTest, ReleasingDropsOnlyWhatItRecorded) {
    Owner mine;
    Owner other;
    std::vector<int> unregistered;
    FakeProperty property{&unregistered};
    Loomkit::EventSubscriber* subscriber = Loomkit::EventSubscriber::Create(&mine);
    subscriber->Subscribe(PingArg::EventId(), mine.Handler());
    // Subscribed past the subscriber, so releasing the subscriber must leave it in place.
    Events()->Subscribe(PingArg::EventId(), other.Handler());
    subscriber->Register(property, [] {});
    subscriber->Register(property, [] {});

    // The manager already holds this handler from the direct subscription above and refuses it as
    // a duplicate. The subscriber lets the exception through.
    EXPECT_THROW(subscriber->Subscribe(PingArg::EventId(), other.Handler()),
                 Loomkit::LoomkitException);
    EXPECT_EQ(subscriber->SubscriptionCount(), 1) << "a refused subscription is not recorded";

    // Undoes the event subscription and both registrations, the latter in the order they were
    // made.
    Loomkit::ReferencePool::Release(subscriber);
    EXPECT_EQ(unregistered, (std::vector<int>{0, 1}));
    EXPECT_EQ(subscriber->Owner(), nullptr);
    Events()->FireNow(nullptr, Loomkit::ReferencePool::Acquire<PingArg>());
    EXPECT_EQ(mine.pings, 0);
    EXPECT_EQ(other.pings, 1);
}

TEST_F(EventSubscriberTest, UnknownHandlersAndAMissingEventModule) {
    Owner mine;
    Loomkit::EventSubscriber* subscriber = Loomkit::EventSubscriber::Create(&mine);
    // An empty handler is reported as std::invalid_argument, unlike the refused duplicate in the
    // test above.
    EXPECT_THROW(subscriber->Subscribe(PingArg::EventId(), Loomkit::GameEventHandler()),
                 std::invalid_argument);
    try {
        subscriber->UnSubscribe(PingArg::EventId(), mine.Handler());
        ADD_FAILURE();
    } catch (const std::invalid_argument& e) {
        EXPECT_EQ(std::string(e.what()), "Event '" + std::to_string(PingArg::EventId()) +
                                             "' not exists specified handler.");
    }
    subscriber->Subscribe(PingArg::EventId(), mine.Handler());
    // The event module goes before its subscriber does. UnSubscribeAll then has no manager to talk
    // to and must still empty its own record.
    Loomkit::LoomkitEntry::Shutdown();
    subscriber->UnSubscribeAll();
    EXPECT_EQ(subscriber->SubscriptionCount(), 0);
    // FindModule gives null, so the clearing above did not bring the module back.
    EXPECT_EQ(Loomkit::LoomkitEntry::FindModule<Loomkit::IEventManager>(), nullptr);
    Loomkit::ReferencePool::Release(subscriber);
}
