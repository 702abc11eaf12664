#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "app/lauch.h"
#include "characters/custom/custom_entity.h"
#include "characters/custom/customer_registry.h"
#include "engine/assets/resources.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"
#include "framework/core/pool/reference_pool.h"
#include "framework/runtime/components/fsm_component.h"
#include "framework/runtime/entity/entity_component.h"
#include "framework/runtime/entity/entity_handle.h"
#include "scene/change_graph_size.h"
#include "scene/create_customer_child.h"
#include "scene/i_can_work_module_interface.h"
#include "scene/line_up_child.h"
#include "scene/rubbish_work_child.h"
#include "scene/spawn_data.h"
#include "scene/world_bind.h"
#include "scene/world_entity.h"
#include "support/prepared_save.h"
#include "support/salon_harness.h"
#include "support/stand_in_worker.h"

namespace {

using CustomerType = ConstClassValue::CustomerType;

testsupport::SalonHarness::Options Prepared(const std::string& arguments) {
    testsupport::SalonHarness::Options options;
    options.prepareSave = testsupport::PreparedSave(arguments);
    return options;
}

// The short class name of a state ("Customer::GoLineState" -> "GoLineState").
std::string Short(const std::string& name) {
    const std::size_t colon = name.rfind(':');
    return colon == std::string::npos ? name : name.substr(colon + 1);
}

// Every state each customer enters, in order, by the customer's machine name.
struct Trail {
    CustomerType type = CustomerType::WashHair;
    bool quarel = false;
    std::vector<std::string> states;
};
// Every state each showing of a customer enters, in order, by its entity id.
std::map<int, Trail>* g_Trail = nullptr;

void NoteState(const CustomEntity& customer, const std::string& state) {
    if (g_Trail == nullptr || customer.Entity() == nullptr) return;
    Trail& trail = (*g_Trail)[customer.Entity()->Id()];
    trail.type = customer.GetCustomType();
    trail.quarel = customer.IsQuarel();
    trail.states.push_back(Short(state));
}

// The route with each stay in a queue (walking up it place by place) folded into one
// GoLineState, WaitLineState pair.
std::vector<std::string> Route(const std::vector<std::string>& states) {
    std::vector<std::string> route;
    bool inQueue = false;
    for (const std::string& state : states) {
        const bool queueing = state == "GoLineState" || state == "WaitLineState";
        if (queueing && !inQueue) {
            route.push_back("GoLineState");
            route.push_back("WaitLineState");
        } else if (!queueing) {
            route.push_back(state);
        }
        inQueue = queueing;
    }
    return route;
}

using Route_t = std::vector<std::string>;

// Whether the desk takes payments (its till can be worked).
bool DeskTakesPayments(const WorldEntity& world) {
    return dynamic_cast<ICanWorkModuleInterface*>(world.GetEntityChild<CashierDeskEntityChild>()) !=
           nullptr;
}

class CustomerTest : public ::testing::Test {
protected:
    explicit CustomerTest(const std::string& save = "--world 1 --row 6 --take-start-money")
        : salon(Prepared(save)) {}

    void SetUp() override {
        g_Trail = &trail;
        CustomEntity::StateEntered = &NoteState;
        ASSERT_TRUE(salon.RunToBattle());
        world = Lauch::Entity->GetEntity<WorldEntity>();
        ASSERT_NE(world, nullptr);
    }

    CustomEntity* Spawn(CustomerType type, bool quarel = false) {
        engine::Transform* spawn = world->Bind()->CustomSpawn;
        auto* data =
            SpawnData::Create<CustomData>(TransformStruct(spawn->Position(), spawn->EulerAngles()));
        data->CustomType = type;
        data->IsQuarel = quarel;
        const char* path = type == CustomerType::Vip ? "Templates/Characters/VipCustomer"
                                                     : "Templates/Characters/Customer1";
        auto* customer = dynamic_cast<CustomEntity*>(Lauch::Entity->ShowEntityOfType(
            "CustomEntity", path, nullptr, engine::Resources::LoadTemplate(path), std::any(data)));
        return customer;
    }

    // Steps until the customer is hidden (or in state `until`) or maxSeconds pass; the states
    // it entered, in order.
    std::vector<std::string> Follow(CustomEntity* customer, double maxSeconds,
                                    const std::string& until = "") {
        LoomkitRuntime::EntityHandle<CustomEntity> handle(customer);
        const int id = customer->Entity()->Id();
        salon.RunUntil(
            [&] {
                const CustomEntity* shown = handle.Get();
                return shown == nullptr || (!until.empty() && Short(shown->StateName()) == until);
            },
            maxSeconds);
        return trail[id].states;
    }

    void TearDown() override {
        CustomEntity::StateEntered = nullptr;
        g_Trail = nullptr;
    }

    std::map<int, Trail> trail;
    testsupport::SalonHarness salon;
    WorldEntity* world = nullptr;
};

// The player, as a worker, stands on the work spot of place until its work is done.
bool WorkAt(testsupport::SalonHarness& salon, ICanWorkModuleInterface* place,
            double maxSeconds = 30.0) {
    using ModuleWorkType = ConstClassValue::ModuleWorkType;
    if (!salon.DrivePlayerTo(place->GetWorkStand().Position, maxSeconds, 0.5f)) return false;
    return salon.RunUntil(
        [place] {
            const ModuleWorkType state = place->WorkType().Value();
            return state != ModuleWorkType::WaitWork && state != ModuleWorkType::Working;
        },
        maxSeconds);
}

// The first of places that waits for a worker, nullptr when none does.
ICanWorkModuleInterface* Waiting(const std::vector<ICanWorkModuleInterface*>& places) {
    for (ICanWorkModuleInterface* place : places)
        if (place->WorkType().Value() == ConstClassValue::ModuleWorkType::WaitWork) return place;
    return nullptr;
}

TEST_F(CustomerTest, AWashingCustomerIsServedStationByStationWhileThePlayerWorksEachPlace) {
    auto* wash = world->GetEntityChild<WashHairEntityChild>();
    auto* cut = world->GetEntityChild<CutHairEntityChild>();
    auto* desk = world->GetEntityChild<CashierDeskEntityChild>();
    ASSERT_TRUE(wash != nullptr && cut != nullptr && desk != nullptr);
    if (!DeskTakesPayments(*world)) GTEST_SKIP() << "the cashier desk takes no payments yet";
    std::vector<ICanWorkModuleInterface*> places;
    for (LoomkitRuntime::EntityChildView* view :
         {static_cast<LoomkitRuntime::EntityChildView*>(desk),
          static_cast<LoomkitRuntime::EntityChildView*>(cut->rubbishWorkChild),
          static_cast<LoomkitRuntime::EntityChildView*>(cut),
          static_cast<LoomkitRuntime::EntityChildView*>(wash)})
        if (auto* place = dynamic_cast<ICanWorkModuleInterface*>(view)) places.push_back(place);
    const int ahead = world->WashHairLineUp->LineUpCount();
    CustomEntity* customer = Spawn(CustomerType::WashHair);
    ASSERT_NE(customer, nullptr);
    EXPECT_EQ(world->WashHairLineUp->GetLineupIndex(customer), ahead) << "joins at the back";
    LoomkitRuntime::EntityHandle<CustomEntity> handle(customer);
    const int id = handle.EntityId();

    // The player works whatever place waits (those ahead of the customer are served too).
    for (int round = 0; round < 40 && handle.Get() != nullptr; ++round) {
        ICanWorkModuleInterface* place = nullptr;
        salon.RunUntil(
            [&] {
                place = Waiting(places);
                return place != nullptr || handle.Get() == nullptr;
            },
            30.0);
        if (place != nullptr) { ASSERT_TRUE(WorkAt(salon, place)) << "round " << round; }
    }
    ASSERT_EQ(handle.Get(), nullptr) << "still " << Short(customer->StateName());
    EXPECT_GT(wash->moneyChild->Money(), 0.0) << "washes pay into the washing pile";
    EXPECT_GT(cut->moneyChild->Money(), 0.0) << "cuts pay into the cutting pile";
    EXPECT_GT(desk->moneyChild->Money(), 0.0) << "payments go into the desk's pile";

    const std::vector<std::string> expected = {
        "InitState",        "GoLineState",           "WaitLineState",      "FindWashHairState",
        "GoWashHairState",  "WaitWashHairState",     "FindCutHairState",   "GoCutHariState",
        "WaitCutHairState", "ShowCutAfterHairState", "GoCashierDeskState", "GoLineState",
        "WaitLineState",    "PaymentState",          "LeaveState"};
    EXPECT_EQ(Route(trail[id].states), expected);
}

// The members of a queue, front first (holes as nullptr).
std::vector<const ICanLineInterface*> Members(const LineUpChild& queue) {
    return {queue.lineUpList.begin(), queue.lineUpList.end()};
}

// Whether p lies on a station's footprint (the ground under its box, not grown).
bool OnFootprint(const WorldEntity& world, engine::Vector3 p) {
    for (ChangeGraphSize* region :
         world.GetGameObject()->GetComponentsInChildren<ChangeGraphSize>()) {
        const auto* box = region->GetGameObject()->GetComponent<engine::BoxCollider>();
        if (box == nullptr) continue;
        const engine::Vector3 local =
            region->GetTransform()->InverseTransformPoint(p) - box->Center();
        const engine::Vector3 half = box->Size() * 0.5f;
        if (std::abs(local.x) < half.x && std::abs(local.z) < half.z) return true;
    }
    return false;
}

TEST_F(CustomerTest, EightQueuedCustomersMoveUpAPlaceAServiceAndNeverCrossAStation) {
    LineUpChild& queue = *world->WashHairLineUp;
    std::vector<LoomkitRuntime::EntityHandle<CustomEntity>> customers;
    for (int i = 0; i < 8; ++i) {
        customers.emplace_back(Spawn(CustomerType::WashHair));
        salon.Step(30);
    }
    testsupport::StandInWorker worker(*world);
    int crossings = 0;
    auto frame = [&] {
        worker.Work(1.f / 60.f);
        for (const auto& handle : customers)
            if (const CustomEntity* c = handle.Get();
                c != nullptr && Short(c->StateName()) == "GoLineState" &&
                OnFootprint(*world, c->CachedTransform()->Position()))
                ++crossings;
    };
    // Each service takes the front member into the salon; the rest move up one place in order.
    std::vector<const ICanLineInterface*> before = Members(queue);
    for (int service = 0; service < 6; ++service) {
        ASSERT_TRUE(salon.RunUntil(
            [&] {
                frame();
                return queue.GetLineupIndex(before.front()) < 0;
            },
            60.0))
            << "service " << service;
        // (A customer sent in meanwhile joins at the back.)
        const std::vector<const ICanLineInterface*> after = Members(queue);
        const std::vector<const ICanLineInterface*> movedUp(before.begin() + 1, before.end());
        ASSERT_GE(after.size(), movedUp.size());
        EXPECT_EQ(
            std::vector<const ICanLineInterface*>(after.begin(), after.begin() + movedUp.size()),
            movedUp)
            << "service " << service << ": one place up, holes closed";
        // Every member walks to its new place and waits there.
        EXPECT_TRUE(salon.RunUntil(
            [&] {
                frame();
                for (std::size_t i = 1; i < after.size(); ++i) {
                    const auto* c = dynamic_cast<const CustomEntity*>(after[i]);
                    if (Short(c->StateName()) != "WaitLineState") return false;
                }
                return true;
            },
            30.0))
            << "service " << service;
        before = after;
    }
    EXPECT_EQ(crossings, 0) << "frames a queueing customer stood on a station's footprint";
}

TEST_F(CustomerTest, AQuarrelHoldsTheQueueBehindPlaceThreeAndWhenSettledNobodyIsLeftBlocked) {
    using ModuleWorkType = ConstClassValue::ModuleWorkType;
    LineUpChild& queue = *world->WashHairLineUp;
    auto* spot = world->GetLeiSureModule<QuarrelChild>();
    ASSERT_NE(spot, nullptr);
    for (int i = 0; i < 6; ++i) {
        Spawn(CustomerType::WashHair);
        salon.Step(30);
    }
    // One is at the station, the others wait at places 0, 1, ...
    auto waiting = [&](int place) {
        const auto* c = place < queue.LineUpCount()
                            ? dynamic_cast<const CustomEntity*>(queue.lineUpList[place])
                            : nullptr;
        return c != nullptr && Short(c->StateName()) == "WaitLineState";
    };
    ASSERT_TRUE(salon.RunUntil([&] { return waiting(3) && waiting(4); }, 60.0));
    auto* third = dynamic_cast<CustomEntity*>(queue.lineUpList[3]);
    auto* behind = dynamic_cast<CustomEntity*>(queue.lineUpList[4]);

    // A quarrelling customer walks to the spot and starts arguing there.
    LoomkitRuntime::EntityHandle<CustomEntity> quarreller(Spawn(CustomerType::WashHair, true));
    ASSERT_NE(quarreller.Get(), nullptr);
    const int quarrellerId = quarreller.EntityId();
    ASSERT_TRUE(salon.RunUntil(
        [&] { return spot->WorkType().Value() == ModuleWorkType::WaitWork; }, 60.0));
    EXPECT_EQ(spot->Customer.Get(), quarreller.Get());
    EXPECT_EQ(queue.GetLineupIndex(quarreller.Get()), -1) << "the quarreller never queues";
    salon.Step(2);
    EXPECT_EQ(Short(third->StateName()), "BeQuarelState");
    EXPECT_FALSE(third->CanGo());

    // A service takes the front member away: those before the quarreller move up, a hole opens
    // in front of it and it and the one behind keep their places. (Nobody settles the quarrel.)
    testsupport::StandInWorker worker(*world);
    worker.Skip(spot);
    const ICanLineInterface* front = queue.GetFirstLine();
    ASSERT_TRUE(salon.RunUntil(
        [&] {
            worker.Work(1.f / 60.f);
            return queue.GetLineupIndex(front) < 0;
        },
        60.0));
    salon.Step(2);
    EXPECT_EQ(queue.lineUpList[2], nullptr) << "a hole in front of the quarreller";
    EXPECT_EQ(queue.GetLineupIndex(third), 3);
    EXPECT_EQ(queue.GetLineupIndex(behind), 4);
    EXPECT_EQ(Short(behind->StateName()), "WaitLineState");

    // Settled: the quarreller walks out, the one drawn in closes the holes and everyone walks to
    // the new place; every member may move up again.
    spot->StartWork(QuarrelChild::SettleSeconds);
    ASSERT_TRUE(salon.RunUntil(
        [&] { return spot->WorkType().Value() == ModuleWorkType::Leisure; }, 5.0));
    ASSERT_TRUE(salon.RunUntil([&] { return queue.GetLineupIndex(third) == 2; }, 5.0));
    EXPECT_EQ(queue.GetLineupIndex(behind), 3);
    for (const ICanLineInterface* member : queue.lineUpList) {
        ASSERT_NE(member, nullptr);
        EXPECT_TRUE(member->CanGo());
    }
    EXPECT_TRUE(salon.RunUntil(
        [&] {
            return Short(third->StateName()) == "WaitLineState" &&
                   Short(behind->StateName()) == "WaitLineState";
        },
        20.0));
    const std::vector<std::string>& states = trail[third->Entity()->Id()].states;
    EXPECT_NE(std::find(states.begin(), states.end(), "BeQuarelState"), states.end());
    EXPECT_TRUE(salon.RunUntil([&] { return quarreller.Get() == nullptr; }, 60.0))
        << "the quarreller walks out of the salon";
    const Route_t quarrelRoute = {"InitState", "GoQuarelState", "StartQuarelState", "LeaveState"};
    EXPECT_EQ(trail[quarrellerId].states, quarrelRoute);
    EXPECT_EQ(spot->Customer.Get(), nullptr);

    // The queue moves on: the next service takes the new front member in.
    front = queue.GetFirstLine();
    ASSERT_NE(front, nullptr);
    EXPECT_TRUE(salon.RunUntil(
        [&] {
            worker.Work(1.f / 60.f);
            return queue.GetLineupIndex(front) < 0;
        },
        60.0));
}

TEST_F(CustomerTest, CustomersHiddenMidRouteGiveBackTheirMachinesAtOnce) {
    // The machines that are not customers' (the procedures).
    const int machines =
        Lauch::Fsm->Count() - static_cast<int>(CustomerRegistry::Instance().Shown().size());
    testsupport::StandInWorker worker(*world);
    for (int i = 0; i < 5; ++i) Spawn(CustomerType::WashHair);
    // Some walk, one lies at the basin with its turn and lie tweens running.
    salon.RunUntil(
        [&] {
            worker.Work(1.f / 60.f);
            return std::any_of(trail.begin(), trail.end(), [](const auto& entry) {
                return !entry.second.states.empty() &&
                       entry.second.states.back() == "WaitWashHairState";
            });
        },
        60.0);
    const int shown = static_cast<int>(CustomerRegistry::Instance().Shown().size());
    ASSERT_GT(shown, 0);
    EXPECT_EQ(Lauch::Fsm->Count(), machines + shown);
    // As a world change clears the scene.
    Lauch::Entity->HideGroupEntity<CustomEntity>();
    EXPECT_EQ(Lauch::Fsm->Count(), machines) << "one machine destroyed per customer";
    EXPECT_TRUE(CustomerRegistry::Instance().Shown().empty());
    salon.Step(120);  // no tween or event reaches a hidden customer
    EXPECT_EQ(Lauch::Fsm->Count(), machines);
}

// The route of every kind, as the first customers of each kind that left a fully bought salon
// went (a stand-in worker serving every place).
class CustomerRoutesTest : public CustomerTest {
protected:
    CustomerRoutesTest() : CustomerTest("--world 1 --all --take-start-money") {}

    // Serves until a customer of the kind (a quarreller or not) has entered its leaving state.
    const Trail* ServeUntilOneLeft(testsupport::StandInWorker& worker, CustomerType type,
                                   double maxSeconds) {
        const Trail* found = nullptr;
        salon.RunUntil(
            [&] {
                worker.Work(1.f / 60.f);
                for (const auto& [id, t] : trail)
                    if (t.type == type && !t.quarel && !t.states.empty() &&
                        t.states.back() == "LeaveState")
                        found = &t;
                return found != nullptr;
            },
            maxSeconds);
        return found;
    }
};

TEST_F(CustomerRoutesTest, EachKindTakesItsRouteThroughTheSalon) {
    if (!DeskTakesPayments(*world)) GTEST_SKIP() << "the cashier desk takes no payments yet";
    testsupport::StandInWorker worker(*world);
    struct Case {
        CustomerType type;
        std::vector<Route_t> routes;  // any one of them
        bool pays;
    };
    const Route_t washing = {
        "InitState",        "GoLineState",           "WaitLineState",      "FindWashHairState",
        "GoWashHairState",  "WaitWashHairState",     "FindCutHairState",   "GoCutHariState",
        "WaitCutHairState", "ShowCutAfterHairState", "GoCashierDeskState", "GoLineState",
        "WaitLineState",    "PaymentState",          "LeaveState"};
    const Route_t vip = {"InitState", "GoCutHariState", "WaitCutHairState", "ShowCutAfterHairState",
                         "LeaveState"};
    const Route_t maskTail = {"GoMaskState",   "WaitMaskState",      "ShowSleepState",
                              "SleepUpState",  "GoCashierDeskState", "GoLineState",
                              "WaitLineState", "PaymentState",       "LeaveState"};
    Route_t maskDirect = {"InitState"};
    maskDirect.insert(maskDirect.end(), maskTail.begin(), maskTail.end());
    Route_t maskQueued = {"InitState", "GoLineState", "WaitLineState", "FindMaskState"};
    maskQueued.insert(maskQueued.end(), maskTail.begin(), maskTail.end());
    const Case cases[] = {{CustomerType::WashHair, {washing}, true},
                          {CustomerType::Vip, {vip}, false},
                          {CustomerType::Mask, {maskDirect, maskQueued}, true}};
    for (const Case& c : cases) {
        const Trail* left = ServeUntilOneLeft(worker, c.type, 240.0);
        ASSERT_NE(left, nullptr) << "kind " << static_cast<int>(c.type);
        const Route_t route = Route(left->states);
        bool matches = false;
        for (const Route_t& expected : c.routes) matches = matches || route == expected;
        EXPECT_TRUE(matches) << "kind " << static_cast<int>(c.type) << ": "
                             << testing::PrintToString(route);
        const bool paid = std::find(route.begin(), route.end(), "PaymentState") != route.end();
        EXPECT_EQ(paid, c.pays) << "kind " << static_cast<int>(c.type);
    }
}

// In-use counts of every pooled class, by class name.
std::map<std::string, int> InUse() {
    std::map<std::string, int> counts;
    for (const auto& info : Loomkit::ReferencePool::GetAllReferencePoolInfos())
        counts[info.TypeName()] = info.UsingReferenceCount();
    return counts;
}

TEST_F(CustomerRoutesTest, TwoHundredCustomersServedBackToBackLeaveNothingInUse) {
    if (!DeskTakesPayments(*world)) GTEST_SKIP() << "the cashier desk takes no payments yet";
    const std::map<std::string, int> before = InUse();
    const int machinesBefore = Lauch::Fsm->Count();
    const int servedBefore = CustomerRegistry::Instance().Served();
    testsupport::StandInWorker worker(*world);
    int left = 0;
    ASSERT_TRUE(salon.RunUntil(
        [&] {
            worker.Work(1.f / 60.f);
            left = 0;
            for (const auto& [id, t] : trail)
                if (!t.states.empty() && t.states.back() == "LeaveState") ++left;
            return left >= 200;
        },
        3600.0))
        << left << " customers left";
    // The spawners stop; everyone still in the salon is served and walks out.
    for (CreateCustomerChild* spawner : world->GetEntitiesChild<CreateCustomerChild>())
        spawner->guideIsFinish = false;
    ASSERT_TRUE(salon.RunUntil(
        [&] {
            worker.Work(1.f / 60.f);
            return CustomerRegistry::Instance().Shown().empty();
        },
        600.0))
        << CustomerRegistry::Instance().Shown().size() << " customers still in the salon";
    salon.Step(2);
    EXPECT_EQ(Lauch::Fsm->Count(), machinesBefore) << "customer machines left running";
    // Everyone served walked out; a quarreller sent in only to quarrel is no served customer.
    int servedLeft = 0;
    for (const auto& [id, t] : trail)
        if (!t.quarel && !t.states.empty() && t.states.back() == "LeaveState") ++servedLeft;
    EXPECT_EQ(CustomerRegistry::Instance().Served() - servedBefore, servedLeft);
    std::map<std::string, int> after = InUse();
    // The quarrel spot keeps a check that came due while the queue was long, for the next time
    // it is long again.
    if (world->GetEntityChild<QuarrelChild>()->timeKeepData != nullptr) --after["TimeKeepData"];
    for (const auto& [name, count] : after) {
        const auto was = before.find(name);
        const int started = was != before.end() ? was->second : 0;
        // Money lies in the piles: nobody picked it up. (Events in flight at the start may be
        // gone, and bottles brought have been used up.)
        if (name.find("Money") != std::string::npos) continue;
        EXPECT_LE(count, started) << name;
    }
}

}  // namespace

// The part of a station's look that is shown (its level's), nullptr when it has none.
engine::Transform* ShownPart(engine::Transform& station, const std::string& name) {
    for (const char* level : {"Unlock/Level1/", "Unlock/Level0/"}) {
        engine::Transform* part = station.Find(level + name);
        if (part != nullptr && part->GetGameObject()->ActiveInHierarchy()) return part;
    }
    return nullptr;
}

// The station of the kind (named Kind1, Kind2, ...) nearest to a point on the floor.
engine::Transform* NearestStation(engine::Transform& world, const std::string& kind,
                                  engine::Vector3 point) {
    engine::Transform* nearest = nullptr;
    float best = 0.f;
    for (int i = 1; engine::Transform* station = world.Find(kind + std::to_string(i)); ++i) {
        engine::Vector3 offset = station->Position() - point;
        offset.y = 0.f;
        if (nearest == nullptr || offset.Magnitude() < best) {
            nearest = station;
            best = offset.Magnitude();
        }
    }
    return nearest;
}

// A customer lying at a washing chair or a mask bed lies face up with the head on the basin or
// the pillow and the back on the cushion: not across the floor in front of it, not floating over
// it, not sunk through it.
TEST_F(CustomerRoutesTest, LyingCustomersRestTheirHeadOnTheBasinOrPillowFaceUp) {
    struct Case {
        CustomerType type;
        const char* lying;     // the state it lies in
        const char* station;   // the station kind's object name
        const char* headRest;  // the part its head lies on
        const char* cushion;   // the part its back lies on
    };
    const Case cases[] = {
        {CustomerType::WashHair, "WaitWashHairState", "WashHair", "Basin", "Seat"},
        {CustomerType::Mask, "WaitMaskState", "Mask", "Pillow", "Mattress"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.station);
        CustomEntity* customer = Spawn(c.type);
        LoomkitRuntime::EntityHandle<CustomEntity> handle(customer);
        Follow(customer, 60.0, c.lying);
        salon.Step(100);  // turned round, sat on the edge and lain back
        ASSERT_NE(handle.Get(), nullptr);
        ASSERT_EQ(Short(customer->StateName()), c.lying) << "still lying when looked at";
        engine::Transform& body = *customer->CachedTransform();
        engine::Transform* station =
            NearestStation(*world->Bind()->GetTransform(), c.station, body.Position());
        ASSERT_NE(station, nullptr);
        engine::Transform* rest = ShownPart(*station, c.headRest);
        engine::Transform* cushion = ShownPart(*station, c.cushion);
        ASSERT_NE(rest, nullptr);
        ASSERT_NE(cushion, nullptr);
        const engine::Vector3 head = body.Find("Model/Head")->Position();
        const engine::Vector3 mouth = body.Find("Model/Mouth")->Position();
        engine::Transform* torso = body.Find("Model/Torso");
        engine::Vector3 headToRest = rest->Position() - head;
        headToRest.y = 0.f;
        EXPECT_LT(headToRest.Magnitude(), 1.f) << "head at " << head.x << ", " << head.z;
        EXPECT_GT(mouth.y, head.y + 1.f) << "face up";
        const float back = torso->Position().y - torso->LocalScale().z / 2.f;
        const float cushionTop = cushion->Position().y + cushion->LocalScale().y / 2.f;
        EXPECT_NEAR(back, cushionTop, 0.5f) << "back on the cushion";
    }
}
