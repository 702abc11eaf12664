/*
 * Tests event delivery, both queued through Fire and Update and immediate through FireNow. Three
 * listeners named a, b and c write their name and the event's value to a shared log, and an
 * optional action lets one of them fire, subscribe, unsubscribe or throw in the middle of a
 * delivery. The order of the log shows who was called and when. Every test ends with a check that
 * no number argument is still in use, so leaks show up in tests about other things too.
 */
#include "framework/core/events/event_manager.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/core/events/event_id_generator.h"
#include "framework/core/events/event_pool.h"
#include "framework/core/pool/reference_pool.h"

namespace {

class NumberArg final : public Loomkit::GameEventArgs {
public:
    static int EventId() { return Loomkit::EventIdGenerator::Of<NumberArg>(); }
    // Takes the argument from the reference pool. Firing it hands it over, so the tests do not
    // release it themselves.
    static NumberArg* Create(int value) {
        NumberArg* e = Loomkit::ReferencePool::Acquire<NumberArg>();
        e->value = value;
        return e;
    }
    int Id() const override { return EventId(); }
    // Resets the value, so a reused argument does not carry an old number.
    void Clear() override { value = 0; }
    int value = 0;
};

// A second event id, for checks that subscriptions are kept apart by id.
class OtherArg final : public Loomkit::GameEventArgs {
public:
    static int EventId() { return Loomkit::EventIdGenerator::Of<OtherArg>(); }
    int Id() const override { return EventId(); }
    void Clear() override {}
};

using Loomkit::GameEventHandler;

// Handlers that log "<name><value>" and run a step of the test when told to.
struct Listener {
    std::string name;
    std::vector<std::string>* log = nullptr;
    std::function<void(NumberArg&)> action;

    void OnNumber(void*, NumberArg& e) {
        log->push_back(name + std::to_string(e.value));
        // Runs after the entry is written, so whatever the action causes appears later in the log
        // than the call that caused it.
        if (action) { action(e); }
    }
    void OnOther(void*, Loomkit::GameEventArgs&) { log->push_back(name + "other"); }
    // Builds a new handler on each call. Unsubscribing with it works because handlers are equal
    // when target and method are.
    GameEventHandler Handler() { return GameEventHandler::Bind<&Listener::OnNumber>(this); }
};

// Finds the pool by the address of its type. A type with no pool counts as 0, so tests that never
// create an argument pass the check as well.
int UsingCount(const Loomkit::Type& type) {
    for (const auto& info : Loomkit::ReferencePool::GetAllReferencePoolInfos()) {
        if (info.Type() == &type) { return info.UsingReferenceCount(); }
    }
    return 0;
}

// Turns both outcomes into text, so a table can expect a message or "<no exception>" with the same
// comparison.
std::string ThrownMessage(const std::function<void()>& action) {
    try {
        action();
    } catch (const std::exception& e) { return e.what(); }
    return "<no exception>";
}

class EventPoolTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (int i = 0; i < 3; ++i) {
            // Index 0 gives "a", 1 gives "b" and 2 gives "c".
            listeners[i].name = std::string(1, static_cast<char>('a' + i));
            listeners[i].log = &log;
        }
    }
    void TearDown() override {
        // Shutdown comes first because it releases events still queued; the count is read next,
        // before ClearAll empties the pools.
        events.Shutdown();
        EXPECT_EQ(UsingCount(Loomkit::Type::Of<NumberArg>()), 0)
            << "every delivered argument is released";
        Loomkit::ReferencePool::ClearAll();
    }
    // Subscribes in the order a, b, c, which the expected logs rely on.
    void SubscribeAll() {
        for (Listener& listener : listeners) {
            events.Subscribe(NumberArg::EventId(), listener.Handler());
        }
    }

    Loomkit::EventManager events;
    Listener listeners[3];
    std::vector<std::string> log;
};

}  // namespace

TEST_F(EventPoolTest, EventsFiredDuringTheStepArriveInTheSameStepAfterThoseQueued) {
    events.Subscribe(NumberArg::EventId(), listeners[0].Handler());
    listeners[0].action = [this](NumberArg& e) {
        // Limited to value 1, or each delivered event would queue another and the step would not
        // end.
        if (e.value == 1) { events.Fire(nullptr, NumberArg::Create(3)); }
    };
    events.Fire(nullptr, NumberArg::Create(1));
    events.Fire(nullptr, NumberArg::Create(2));
    EXPECT_EQ(events.EventCount(), 2);
    EXPECT_TRUE(log.empty()) << "queued events wait for the step";

    events.Update(0.f, 0.f);
    // Event 3 is queued while 1 is being delivered, behind 2, and one Update empties the whole
    // queue.
    EXPECT_EQ(log, (std::vector<std::string>{"a1", "a2", "a3"}));
    EXPECT_EQ(events.EventCount(), 0);
}

TEST_F(EventPoolTest, UnsubscribingDuringDeliveryOnlySkipsHandlersNotYetCalled) {
    struct Case {
        int removed;  // unsubscribed by the first handler during the first delivery
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {1, {"a1", "c1", "a2", "c2"}},        // the next one is skipped at once
        {0, {"a1", "b1", "c1", "b2", "c2"}},  // the current one finishes the delivery
        {2, {"a1", "b1", "a2", "b2"}},        // the last one
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.removed);
        // Drops the handlers left from the previous case; subscribing them again would otherwise
        // be refused as duplicates.
        events.Shutdown();
        log.clear();
        SubscribeAll();
        // Removes a handler during the first event only; the second event then shows the lasting
        // effect. With 0, a removes itself, b1 and c1 still follow, and the next event reaches
        // just b and c.
        listeners[0].action = [&](NumberArg& e) {
            if (e.value == 1) {
                events.Unsubscribe(NumberArg::EventId(), listeners[c.removed].Handler());
            }
        };
        events.FireNow(nullptr, NumberArg::Create(1));
        events.FireNow(nullptr, NumberArg::Create(2));
        EXPECT_EQ(log, c.expected);
        EXPECT_EQ(events.Count(NumberArg::EventId()), 2);
        // The action refers to this round's case, so it is dropped before the next round.
        listeners[0].action = nullptr;
    }
}

TEST_F(EventPoolTest, AnUnsubscribedHandlersPlaceServesTheNextSubscriptionOfAnyId) {
    SubscribeAll();
    // Takes out the middle handler, so a place between two live ones becomes free.
    events.Unsubscribe(NumberArg::EventId(), listeners[1].Handler());
    // b comes back under the other id, then a is taken off: the places handed out again
    // hold the new subscriptions only, in subscription order within each id.
    events.Subscribe(OtherArg::EventId(), GameEventHandler::Bind<&Listener::OnOther>(&listeners[1]));
    events.Unsubscribe(NumberArg::EventId(), listeners[0].Handler());
    events.Subscribe(NumberArg::EventId(), listeners[0].Handler());
    EXPECT_EQ(events.Count(NumberArg::EventId()), 2);
    EXPECT_EQ(events.Count(OtherArg::EventId()), 1);
    events.FireNow(nullptr, NumberArg::Create(1));
    events.FireNow(nullptr, Loomkit::ReferencePool::Acquire<OtherArg>());
    // Listener a came back after c and is now called second. The last entry is the name "b"
    // followed by "other".
    EXPECT_EQ(log, (std::vector<std::string>{"c1", "a1", "bother"}));
}

TEST_F(EventPoolTest, NestedDeliveriesOfOneIdEachKeepTheirPlace) {
    SubscribeAll();
    // Event 1 reaches a and b, then b fires event 2 inside that delivery, which gives a2, b2 and
    // c2. Only after that is c removed, so the outer delivery goes on from its own place and finds
    // no c to call: there is no c1.
    listeners[1].action = [this](NumberArg& e) {
        if (e.value == 1) {
            events.FireNow(nullptr, NumberArg::Create(2));
            events.Unsubscribe(NumberArg::EventId(), listeners[2].Handler());
        }
    };
    events.FireNow(nullptr, NumberArg::Create(1));
    EXPECT_EQ(log, (std::vector<std::string>{"a1", "b1", "a2", "b2", "c2"}));
}

TEST_F(EventPoolTest, HandlersSubscribedDuringTheLastCallWaitForTheNextEvent) {
    events.Subscribe(NumberArg::EventId(), listeners[0].Handler());
    listeners[0].action = [this](NumberArg& e) {
        // Subscribes b while a, so far the last handler, is running. The delivery in progress does
        // not pick b up. The value test also prevents a second, duplicate subscription.
        if (e.value == 1) { events.Subscribe(NumberArg::EventId(), listeners[1].Handler()); }
    };
    events.FireNow(nullptr, NumberArg::Create(1));
    events.FireNow(nullptr, NumberArg::Create(2));
    EXPECT_EQ(log, (std::vector<std::string>{"a1", "a2", "b2"}));
}

TEST_F(EventPoolTest, SameTargetAndMethodIsOneHandler) {
    const int id = NumberArg::EventId();
    const std::string duplicate = "Event '" + std::to_string(id) + "' not allow duplicate handler.";
    // The two integers serve only as addresses to tell owners apart; their values are not used.
    int owner = 0;
    int otherOwner = 0;
    auto noop = [](void*, Loomkit::GameEventArgs&) {};
    struct Case {
        std::string what;
        GameEventHandler first;
        GameEventHandler second;
        bool equal;
    };
    const std::vector<Case> cases = {
        {"same member, same target", listeners[0].Handler(), listeners[0].Handler(), true},
        {"same member, other target", listeners[0].Handler(), listeners[1].Handler(), false},
        {"other member, same target", listeners[0].Handler(),
         GameEventHandler::Bind<&Listener::OnOther>(&listeners[0]), false},
        {"same owner token", GameEventHandler::Bind(&owner, noop),
         GameEventHandler::Bind(&owner, noop), true},
        {"other owner token", GameEventHandler::Bind(&owner, noop),
         GameEventHandler::Bind(&otherOwner, noop), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        events.Shutdown();
        events.Subscribe(id, c.first);
        EXPECT_EQ(ThrownMessage([&] { events.Subscribe(id, c.second); }),
                  c.equal ? duplicate : "<no exception>");
        // Duplicates are judged per id, so the second handler is accepted here even if it equals
        // the first.
        events.Subscribe(OtherArg::EventId(), c.second);
        // An equal pair leaves one handler under the first id and one under the other, 2 in total;
        // a different pair leaves 2 and 1, so 3.
        EXPECT_EQ(events.EventHandlerCount(), c.equal ? 2 : 3);
    }
}

TEST_F(EventPoolTest, EventsWithoutHandlerAreReleasedAndOnlyRefusedWhenTheModeSaysSo) {
    // The manager accepts events that nobody listens to, on both paths. The check in TearDown
    // shows that their arguments still go back to the pool.
    events.FireNow(nullptr, NumberArg::Create(1));
    events.Fire(nullptr, NumberArg::Create(2));
    events.Update(0.f, 0.f);
    EXPECT_TRUE(log.empty());

    // A pool in Default mode is stricter than the manager: it refuses an event without a handler
    // and a second handler for the same id.
    Loomkit::EventPool<Loomkit::GameEventArgs> strict(Loomkit::EventPoolMode::Default);
    const std::string id = std::to_string(NumberArg::EventId());
    EXPECT_EQ(ThrownMessage([&] { strict.FireNow(nullptr, NumberArg::Create(3)); }),
              "Event '" + id + "' not allow no handler.");
    strict.Subscribe(NumberArg::EventId(), listeners[0].Handler());
    EXPECT_EQ(
        ThrownMessage([&] { strict.Subscribe(NumberArg::EventId(), listeners[1].Handler()); }),
        "Event '" + id + "' not allow multi handler.");

    // The default handler receives events whose id has no handler of its own. The number event
    // therefore reaches OnOther of c and logs "cother".
    events.SetDefaultHandler(GameEventHandler::Bind<&Listener::OnOther>(&listeners[2]));
    events.FireNow(nullptr, NumberArg::Create(4));
    EXPECT_EQ(log, (std::vector<std::string>{"cother"}));
}

TEST_F(EventPoolTest, ContractViolationsNameTheProblem) {
    const std::string id = std::to_string(NumberArg::EventId());
    struct Case {
        std::function<void()> call;
        std::string message;
    };
    // None of these calls leaves a subscription or a queued event behind, so the cases can share
    // one manager.
    const std::vector<Case> cases = {
        {[&] { events.Subscribe(NumberArg::EventId(), GameEventHandler()); },
         "Event handler is invalid."},
        {[&] { events.Unsubscribe(NumberArg::EventId(), GameEventHandler()); },
         "Event handler is invalid."},
        {[&] { events.Unsubscribe(NumberArg::EventId(), listeners[0].Handler()); },
         "Event '" + id + "' not exists specified handler."},
        {[&] { events.Fire(nullptr, nullptr); }, "Event is invalid."},
        {[&] { events.FireNow(nullptr, nullptr); }, "Event is invalid."},
    };
    for (const Case& c : cases) { EXPECT_EQ(ThrownMessage(c.call), c.message); }
}

TEST_F(EventPoolTest, ShutdownReleasesQueuedEvents) {
    // No Update follows, so releasing this argument falls to Shutdown; TearDown would count it if
    // it were still in use.
    events.Fire(nullptr, NumberArg::Create(1));
    events.Shutdown();
    EXPECT_EQ(events.EventCount(), 0);
}

TEST_F(EventPoolTest, AHandlerThatThrowsStillReturnsTheArgumentToThePool) {
    events.Subscribe(NumberArg::EventId(), listeners[0].Handler());
    listeners[0].action = [](NumberArg& e) {
        throw std::runtime_error("handler failed on " + std::to_string(e.value));
    };
    // The exception passes through FireNow to the caller, and the argument has to be released on
    // the way out.
    EXPECT_EQ(ThrownMessage([&] { events.FireNow(nullptr, NumberArg::Create(1)); }),
              "handler failed on 1");
    events.Fire(nullptr, NumberArg::Create(2));
    EXPECT_EQ(ThrownMessage([&] { events.Update(0.f, 0.f); }), "handler failed on 2");
    // Counted here, before the Shutdown in TearDown could release anything left over.
    EXPECT_EQ(UsingCount(Loomkit::Type::Of<NumberArg>()), 0);

    Loomkit::EventPool<Loomkit::GameEventArgs> withDefault(Loomkit::EventPoolMode::Default);
    // With a default handler set, the strict pool accepts an event that has no handler under its
    // id. This covers release after a throw on that third path.
    withDefault.SetDefaultHandler(listeners[0].Handler());
    EXPECT_EQ(ThrownMessage([&] { withDefault.FireNow(nullptr, NumberArg::Create(3)); }),
              "handler failed on 3");
    EXPECT_EQ(UsingCount(Loomkit::Type::Of<NumberArg>()), 0);
}
