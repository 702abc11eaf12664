/*
 * Exercises the state machine manager with a Walker owner whose states append each hook they
 * receive to the owner's log, so a test can compare a whole call sequence as one list of strings.
 * A test creates machines through the manager, drives them by starts, updates, changes and
 * destroys, and then checks the log, the counts or the thrown message. States and variables come
 * from the shared reference pool, and teardown checks that none is still in use. A Walker has to
 * outlive its machines, because their leave and destroy hooks write to its log.
 */
#include "framework/core/fsm/fsm_manager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "framework/core/fsm/var_int32.h"
#include "framework/core/pool/reference_pool.h"

namespace {

struct Walker {
    std::vector<std::string> log;
    // Runs inside Step::OnUpdate, which lets a test create or destroy machines while the manager
    // is still in the middle of an update.
    std::function<void(Loomkit::IFsm<Walker>*)> onUpdate;
};
struct Robot {};

// Records every hook as "<state>.<hook>" in the owner's log; EnterNext chains a change.
template <char Name>
class Step : public Loomkit::FsmState<Walker> {
public:
    std::function<void(Step*, Loomkit::IFsm<Walker>*)> onEnter;

    template <class TState>
    void Go(Loomkit::IFsm<Walker>* fsm) {
        ChangeState<TState>(fsm);
    }
    void GoType(Loomkit::IFsm<Walker>* fsm, const Loomkit::Type* type) { ChangeState(fsm, type); }
    // States are pooled, so a callback left in place would follow the instance to its next user.
    void Clear() override { onEnter = nullptr; }

protected:
    void Log(Loomkit::IFsm<Walker>* fsm, const std::string& hook) {
        // Name is a char: added straight to a literal it would offset the pointer, so a
        // one-character string starts the concatenation, and 'A' with "init" gives "A.init".
        fsm->Owner()->log.push_back(std::string(1, Name) + "." + hook);
    }
    void OnInit(Loomkit::IFsm<Walker>* fsm) override { Log(fsm, "init"); }
    void OnEnter(Loomkit::IFsm<Walker>* fsm) override {
        Log(fsm, "enter");
        // Checked before the callback, which may already move the machine on to another state.
        EXPECT_EQ(fsm->CurrentStateTime(), 0.f);
        if (onEnter) { onEnter(this, fsm); }
    }
    void OnUpdate(Loomkit::IFsm<Walker>* fsm, float, float) override {
        Log(fsm, "update");
        // The callback is copied before the call because it may reset the owner's onUpdate while
        // it runs; called through the member, it would destroy its own closure midway.
        if (auto onUpdate = fsm->Owner()->onUpdate) { onUpdate(fsm); }
    }
    void OnLeave(Loomkit::IFsm<Walker>* fsm, bool isShutdown) override {
        Log(fsm, isShutdown ? "leave(shutdown)" : "leave");
    }
    void OnDestroy(Loomkit::IFsm<Walker>* fsm) override { Log(fsm, "destroy"); }
};
using StepA = Step<'A'>;
using StepB = Step<'B'>;
using StepC = Step<'C'>;

class RobotIdle : public Loomkit::FsmState<Robot> {};

// A machine that accepts the state takes it over; when creation is refused, the caller still holds
// it and has to release it.
template <class TState>
TState* NewState() {
    return Loomkit::ReferencePool::Acquire<TState>();
}

// A type without a pool record counts as 0, so teardown can also ask about classes a test never
// acquired.
int StatesInUse(const Loomkit::Type& type) {
    for (const auto& info : Loomkit::ReferencePool::GetAllReferencePoolInfos()) {
        if (info.Type() == &type) { return info.UsingReferenceCount(); }
    }
    return 0;
}

// Catches only the framework's exception type; anything else escapes and fails the test. The
// placeholder for a normal return makes a missing throw show up as a plain mismatch.
std::string FsmThrownMessage(const std::function<void()>& action) {
    try {
        action();
    } catch (const Loomkit::LoomkitException& e) { return e.what(); }
    return "<no exception>";
}

class FsmTest : public ::testing::Test {
protected:
    void SetUp() override { Loomkit::ReferencePool::EnableStrictCheck(true); }
    void TearDown() override {
        // Destroying the machines first returns their states and data, so that whatever is still
        // in use below is a leak.
        manager.Shutdown();
        for (const auto* type :
             {&Loomkit::Type::Of<StepA>(), &Loomkit::Type::Of<StepB>(), &Loomkit::Type::Of<StepC>(),
              &Loomkit::Type::Of<Loomkit::VarInt32>()}) {
            EXPECT_EQ(StatesInUse(*type), 0) << type->FullName() << " leaked";
        }
        Loomkit::ReferencePool::EnableStrictCheck(false);
        Loomkit::ReferencePool::ClearAll();
    }
    // The machine is created but not started, and the log already holds its three init entries.
    // The fixture's state pointers are borrowed from the machine and are stale once it is
    // destroyed.
    Loomkit::IFsm<Walker>* CreateWalkerFsm(std::string_view name = "W") {
        a = NewState<StepA>();
        b = NewState<StepB>();
        c = NewState<StepC>();
        return manager.CreateFsm<Walker>(name, &walker, {a, b, c});
    }

    // Members are destroyed in reverse order, so walker goes before the manager; TearDown has to
    // empty the manager while walker still exists.
    Loomkit::FsmManager manager;
    Walker walker;
    StepA* a = nullptr;
    StepB* b = nullptr;
    StepC* c = nullptr;
};

}  // namespace

// Start enters A, whose callback moves on to B, whose callback moves on to C, all nested in the
// one Start call. Each state is left before the next is entered, and unwinding the outer calls
// adds nothing after C.enter.
TEST_F(FsmTest, ChangesMadeInsideOnEnterCompleteBeforeTheFirstCallerReturns) {
    Loomkit::IFsm<Walker>* fsm = CreateWalkerFsm();
    EXPECT_EQ(manager.GetFsm<Walker>("W")->CurrentStateName(), nullptr);
    a->onEnter = [](StepA* self, Loomkit::IFsm<Walker>* m) { self->Go<StepB>(m); };
    b->onEnter = [](StepB* self, Loomkit::IFsm<Walker>* m) { self->Go<StepC>(m); };
    fsm->Start<StepA>();
    EXPECT_EQ(walker.log, (std::vector<std::string>{"A.init", "B.init", "C.init", "A.enter",
                                                    "A.leave", "B.enter", "B.leave", "C.enter"}));
    EXPECT_EQ(fsm->CurrentState(), c);
    EXPECT_EQ(*dynamic_cast<Loomkit::FsmBase*>(fsm)->CurrentStateName(),
              Loomkit::Type::Of<StepC>().FullName());

    // Gives the state a time other than zero, so that the zero after the next change proves a
    // reset.
    manager.Update(0.5f, 0.5f);
    EXPECT_FLOAT_EQ(fsm->CurrentStateTime(), 0.5f);
    c->GoType(fsm, &Loomkit::Type::Of<StepC>());  // re-entering the current class
    EXPECT_EQ(fsm->CurrentStateTime(), 0.f);
    EXPECT_EQ(walker.log.back(), "C.enter");
}

TEST_F(FsmTest, DestroyingARunningMachineLeavesThenDestroysEveryState) {
    Loomkit::IFsm<Walker>* fsm = CreateWalkerFsm();
    // A local owner is gone before TearDown runs, so its machine has to be destroyed inside the
    // test.
    Walker other;
    Loomkit::IFsm<Walker>* unnamed = manager.CreateFsm<Walker>(&other, {NewState<StepA>()});
    fsm->Start<StepB>();
    walker.log.clear();
    EXPECT_TRUE(manager.DestroyFsm(fsm));
    // Only the current state is left, with the shutdown flag; then the states are destroyed in the
    // order they were given.
    EXPECT_EQ(walker.log, (std::vector<std::string>{"B.leave(shutdown)", "A.destroy", "B.destroy",
                                                    "C.destroy"}));
    // Readable through the old pointer because a destroyed machine goes back to the pool instead
    // of being freed.
    EXPECT_TRUE(fsm->IsDestroyed());
    EXPECT_FALSE(manager.DestroyFsm<Walker>("W"));

    // A second destroy through the same pointer (nameless now) leaves the owner type's
    // unnamed machine alone.
    EXPECT_FALSE(manager.DestroyFsm(fsm));
    EXPECT_FALSE(manager.DestroyFsm(dynamic_cast<Loomkit::FsmBase*>(fsm)));
    EXPECT_TRUE(manager.HasFsm<Walker>());
    EXPECT_FALSE(unnamed->IsDestroyed());
    EXPECT_EQ(other.log, (std::vector<std::string>{"A.init"}));
    EXPECT_EQ(manager.Count(), 1);
    EXPECT_TRUE(manager.DestroyFsm(unnamed));  // while its owner lives
}

TEST_F(FsmTest, AStalePointerToAReusedMachineDestroysNothing) {
    Walker first;
    Walker second;
    Loomkit::IFsm<Walker>* customer1 =
        manager.CreateFsm<Walker>("Customer_1", &first, {NewState<StepA>()});
    // The serial has to be read while the machine is live; it tells this use of the pooled object
    // from the next, which the address can't.
    const std::uint64_t serial1 = customer1->Serial();
    EXPECT_TRUE(manager.DestroyFsm(customer1, serial1));
    Loomkit::IFsm<Walker>* customer2 =
        manager.CreateFsm<Walker>("Customer_2", &second, {NewState<StepA>()});
    ASSERT_EQ(customer2, customer1) << "the pool hands the released machine out again";
    EXPECT_NE(customer2->Serial(), serial1);

    EXPECT_FALSE(manager.DestroyFsm(customer1, serial1));
    EXPECT_FALSE(manager.DestroyFsm(dynamic_cast<Loomkit::FsmBase*>(customer1), serial1));
    ASSERT_TRUE(manager.HasFsm<Walker>("Customer_2"));
    EXPECT_FALSE(customer2->IsDestroyed());
    EXPECT_EQ(customer2->Owner(), &second);
    EXPECT_TRUE(manager.DestroyFsm(customer2, customer2->Serial()));
    EXPECT_EQ(manager.Count(), 0);
}

TEST_F(FsmTest, DataOverwriteAndRemovalReleaseEachVariableOnce) {
    Loomkit::IFsm<Walker>* fsm = CreateWalkerFsm();
    EXPECT_FALSE(fsm->RemoveData("Target"));
    EXPECT_EQ(fsm->GetData("Target"), nullptr);

    fsm->SetData("Target", Loomkit::VarInt32::Create(1));
    fsm->SetData("Target", Loomkit::VarInt32::Create(2));
    EXPECT_EQ(StatesInUse(Loomkit::Type::Of<Loomkit::VarInt32>()), 1);
    EXPECT_EQ(fsm->GetData<Loomkit::VarInt32>("Target")->Value(), 2);
    Loomkit::VarInt32* kept = fsm->GetData<Loomkit::VarInt32>("Target");
    fsm->SetData("Target", kept);  // storing the held variable again keeps it
    EXPECT_EQ(fsm->GetData("Target"), kept);

    fsm->SetData("Other", Loomkit::VarInt32::Create(3));
    EXPECT_TRUE(fsm->RemoveData("Other"));
    EXPECT_FALSE(fsm->HasData("Other"));
    // The count rose to 2 with "Other" and is back to 1, which also shows that storing kept again
    // did not release it.
    EXPECT_EQ(StatesInUse(Loomkit::Type::Of<Loomkit::VarInt32>()), 1);
    EXPECT_EQ(FsmThrownMessage([&] { fsm->HasData(""); }), "Data name is invalid.");

    // A removed entry's room serves the next new name: it answers to that name only.
    fsm->SetData("A much longer data name than the last", Loomkit::VarInt32::Create(4));
    EXPECT_FALSE(fsm->HasData("Other"));
    EXPECT_EQ(fsm->GetData<Loomkit::VarInt32>("A much longer data name than the last")->Value(), 4);
    EXPECT_EQ(fsm->GetData<Loomkit::VarInt32>("Target"), kept);
    EXPECT_EQ(StatesInUse(Loomkit::Type::Of<Loomkit::VarInt32>()), 2);
}

TEST_F(FsmTest, MachinesAreUniquePerOwnerTypeAndName) {
    CreateWalkerFsm("Shared");
    StepA* refused = NewState<StepA>();
    EXPECT_EQ(FsmThrownMessage([&] { manager.CreateFsm<Walker>("Shared", &walker, {refused}); }),
              "Already exist FSM '(anonymous namespace)::Walker.Shared'.");
    Robot robot;
    manager.CreateFsm<Robot>("Shared", &robot, {NewState<RobotIdle>()});
    manager.CreateFsm<Robot>(&robot, {NewState<RobotIdle>()});
    EXPECT_EQ(manager.Count(), 3);
    EXPECT_TRUE(manager.HasFsm<Robot>());
    EXPECT_EQ(manager.GetFsm<Robot>()->FullName(), "(anonymous namespace)::Robot");
    Loomkit::ReferencePool::Release(
        refused);  // a refused machine leaves its states with the caller
}

TEST_F(FsmTest, ContractViolationsNameTheMachineAndState) {
    Loomkit::IFsm<Walker>* fsm = CreateWalkerFsm();
    const std::string robotIdle = Loomkit::Type::Of<RobotIdle>().FullName();
    const std::string stepA = Loomkit::Type::Of<StepA>().FullName();
    // One spare state serves all the refused creations, as each leaves it with the caller; the
    // machine "Small" finally takes it over.
    StepA* spare = NewState<StepA>();
    struct Case {
        std::function<void()> call;
        std::string message;
    };
    const std::vector<Case> cases = {
        {[&] { manager.CreateFsm<Walker>("X", nullptr, {spare}); }, "FSM owner is invalid."},
        {[&] { manager.CreateFsm<Walker>("X", &walker, {}); }, "FSM states is invalid."},
        {[&] {
             manager.CreateFsm<Walker>("X", &walker, {spare, nullptr});
         },
         "FSM states is invalid."},
        {[&] {
             manager.CreateFsm<Walker>("X", &walker, {spare, spare});
         },
         "FSM '(anonymous namespace)::Walker.X' state '" + stepA + "' is already exist."},
        {[&] { a->Go<StepB>(fsm); }, "Current state is invalid."},
        {[&] { fsm->Start(nullptr); }, "State type is invalid."},
        {[&] { fsm->Start<RobotIdle>(); }, "State type '" + robotIdle + "' is invalid."},
        {[&] { a->GoType(nullptr, &Loomkit::Type::Of<StepB>()); }, "FSM is invalid."},
        {[&] { manager.DestroyFsm(static_cast<Loomkit::FsmBase*>(nullptr)); }, "FSM is invalid."},
    };
    for (const Case& c : cases) { EXPECT_EQ(FsmThrownMessage(c.call), c.message); }
    EXPECT_EQ(manager.Count(), 1);
    walker.log.clear();
    // Repeats the duplicate case on an empty log: the first spare is initialised, the second is
    // refused, and the first is then undone.
    FsmThrownMessage([&] { manager.CreateFsm<Walker>("X", &walker, {spare, spare}); });
    EXPECT_EQ(walker.log, (std::vector<std::string>{"A.init", "A.destroy"}))
        << "a refused machine undoes the states it initialised";
    walker.log.clear();

    // Holds StepA alone, so StepB and StepC are valid Walker states that this machine lacks.
    Loomkit::IFsm<Walker>* small = manager.CreateFsm<Walker>("Small", &walker, {spare});
    EXPECT_EQ(FsmThrownMessage([&] { small->Start<StepB>(); }),
              "FSM '(anonymous namespace)::Walker.Small' can not start state '" +
                  Loomkit::Type::Of<StepB>().FullName() + "' which is not exist.");
    small->Start<StepA>();
    EXPECT_EQ(FsmThrownMessage([&] { small->Start<StepA>(); }),
              "FSM is running, can not start again.");
    EXPECT_EQ(FsmThrownMessage([&] { spare->Go<StepC>(small); }),
              "FSM '(anonymous namespace)::Walker.Small' can not change state to '" +
                  Loomkit::Type::Of<StepC>().FullName() + "' which is not exist.");
}

// Machine "1" destroys "2" and creates "3" from its pooled parts during its own update. "3" may
// sit at the address "2" had, so the running update must not mistake it for a machine still due;
// "3" gets its first update in the next call.
TEST_F(FsmTest, TheStepSkipsMachinesDestroyedOrCreatedMeanwhile) {
    Walker first;
    Walker second;
    manager.CreateFsm<Walker>("1", &first, {NewState<StepA>()})->Start<StepA>();
    manager.CreateFsm<Walker>("2", &second, {NewState<StepA>()})->Start<StepA>();
    Walker third;
    first.onUpdate = [&](Loomkit::IFsm<Walker>*) {
        // Cleared so that the second Update does not create "3" again, a name that would be
        // refused.
        first.onUpdate = nullptr;
        manager.DestroyFsm<Walker>("2");
        // Reuses the pooled machine and state just released by "2".
        manager.CreateFsm<Walker>("3", &third, {NewState<StepA>()})->Start<StepA>();
    };
    manager.Update(0.1f, 0.1f);
    EXPECT_EQ(first.log.back(), "A.update");
    EXPECT_EQ(second.log.back(), "A.destroy");
    EXPECT_EQ(third.log, (std::vector<std::string>{"A.init", "A.enter"}));
    manager.Update(0.1f, 0.1f);
    EXPECT_EQ(third.log.back(), "A.update");
    manager.Shutdown();  // while the owners live
}
