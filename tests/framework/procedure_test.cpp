/*
 * Drives the procedure manager, a state machine whose states are procedures and whose changes are
 * requested by events. Fire queues such an event until the next Update, while FireNow handles it
 * inside the call. Two test procedures and an event watcher write to one log, so the order of
 * enter, leave and update can be compared as a whole. The fixture fetches the modules, and
 * StartAtLaunch has to run before a test can ask about procedures.
 */
#include <gtest/gtest.h>

#include "support/global_state.h"

#include <functional>
#include <string>
#include <vector>

#include "framework/core/base/loomkit_entry.h"
#include "framework/core/events/i_event_manager.h"
#include "framework/core/fsm/i_fsm_manager.h"
#include "framework/core/fsm/var_string.h"
#include "framework/core/pool/reference_pool.h"
#include "framework/core/procedure/change_procedure_event_arg.h"
#include "framework/core/procedure/enter_procedure_event_arg.h"
#include "framework/core/procedure/i_procedure_manager.h"
#include "framework/core/procedure/procedure_subscriber_base.h"

namespace {

// Shared by the procedures and the watcher so that their relative order is kept.
std::vector<std::string> g_ProcedureLog;
// Lets a test act from inside Launch's OnEnter. SetUp clears it, because a stored lambda may
// capture a fixture that is gone.
std::function<void()> g_OnEnterLaunch;

using ProcedureOwner = Loomkit::IFsm<Loomkit::IProcedureManager>;

// The character makes each procedure a type of its own, which the manager needs to tell them
// apart. It also appears in the type name as a number, 76 for L and 77 for M.
template <char Name>
class TestProcedure : public Loomkit::ProcedureSubscriberBase {
protected:
    void OnEnter(ProcedureOwner* procedureOwner) override {
        // The base runs first on entering and last on leaving, so the logged steps lie between its
        // set-up and its clean-up.
        ProcedureSubscriberBase::OnEnter(procedureOwner);
        g_ProcedureLog.push_back(std::string(1, Name) + ".enter");
        if (Name == 'L' && g_OnEnterLaunch) { g_OnEnterLaunch(); }
    }
    void OnUpdate(ProcedureOwner*, float elapseSeconds, float) override {
        // The text "0.500000" is cut to its first three characters, "0.5".
        g_ProcedureLog.push_back(std::string(1, Name) + ".update " +
                                 std::to_string(elapseSeconds).substr(0, 3));
    }
    void OnLeave(ProcedureOwner* procedureOwner, bool isShutdown) override {
        // Tells a change to another procedure from the end of the whole machine.
        g_ProcedureLog.push_back(std::string(1, Name) + (isShutdown ? ".shutdown" : ".leave"));
        ProcedureSubscriberBase::OnLeave(procedureOwner, isShutdown);
    }
};
using ProcedureLaunch = TestProcedure<'L'>;
using ProcedureMain = TestProcedure<'M'>;

struct EnterWatcher {
    void OnEnter(void*, Loomkit::EnterProcedureEventArg& e) {
        g_ProcedureLog.push_back("entered " + std::string(e.ProcedureType()->Name()));
    }
};

class ProcedureTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_ProcedureLog.clear();
        g_OnEnterLaunch = nullptr;
        events = Loomkit::LoomkitEntry::GetModule<Loomkit::IEventManager>();
        fsms = Loomkit::LoomkitEntry::GetModule<Loomkit::IFsmManager>();
        procedures = Loomkit::LoomkitEntry::GetModule<Loomkit::IProcedureManager>();
    }
    void TearDown() override { testsupport::GlobalState::Reset(); }
    // Both procedures come from the reference pool. StartProcedure enters Launch at once, without
    // waiting for an Update.
    void StartAtLaunch() {
        procedures->Initialize(fsms, {Loomkit::ReferencePool::Acquire<ProcedureLaunch>(),
                                      Loomkit::ReferencePool::Acquire<ProcedureMain>()});
        procedures->StartProcedure<ProcedureLaunch>();
    }
    // The machine is looked up by its owner type, the procedure manager.
    ProcedureOwner* Machine() { return fsms->GetFsm<Loomkit::IProcedureManager>(); }

    Loomkit::IEventManager* events = nullptr;
    Loomkit::IFsmManager* fsms = nullptr;
    Loomkit::IProcedureManager* procedures = nullptr;
};

}  // namespace

// One Update handles the queued events first: the watcher hears of Launch, the change swaps the
// procedures, and the enter event raised by that swap is handled in the same pass. Only then does
// the machine step, so Main gets the update and Launch never does.
TEST_F(ProcedureTest, AQueuedChangeFromOnEnterLandsBeforeTheNextMachineStep) {
    EnterWatcher watcher;
    events->Subscribe(Loomkit::EnterProcedureEventArg::EventId(),
                      Loomkit::GameEventHandler::Bind<&EnterWatcher::OnEnter>(&watcher));
    g_OnEnterLaunch = [this] {
        events->Fire(nullptr,
                     Loomkit::ChangeProcedureEventArg::Create(&Loomkit::Type::Of<ProcedureMain>()));
    };
    StartAtLaunch();
    // The change is only queued so far, so Launch is still current.
    EXPECT_EQ(g_ProcedureLog, (std::vector<std::string>{"L.enter"}));

    Loomkit::LoomkitEntry::Update(0.5f, 0.5f);
    EXPECT_EQ(g_ProcedureLog, (std::vector<std::string>{
                                  "L.enter", "entered TestProcedure<(char)76>", "L.leave",
                                  "M.enter", "entered TestProcedure<(char)77>", "M.update 0.5"}));
    EXPECT_EQ(procedures->CurrentProcedure(), procedures->GetProcedure<ProcedureMain>());
    // The time counts from entering Main, which has had one step of 0.5.
    EXPECT_FLOAT_EQ(procedures->CurrentProcedureTime(), 0.5f);
    EXPECT_EQ(events->Count(Loomkit::ChangeProcedureEventArg::EventId()), 1)
        << "only the current procedure listens";
}

// Passes a value along with the change request. In one case it is not kept, and under "NextWorld"
// it ends up as data on the machine.
TEST_F(ProcedureTest, AnImmediateChangeIsHandledOnceAndStoresItsDataFirst) {
    StartAtLaunch();
    struct Case {
        std::string dataName;
        bool stored;
    };
    const Case cases[] = {{"", false}, {"NextWorld", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dataName);
        g_ProcedureLog.clear();
        // Handled within the call, so the log is complete without an Update. A second handling
        // would show up as extra entries.
        events->FireNow(nullptr, Loomkit::ChangeProcedureEventArg::Create(
                                     &Loomkit::Type::Of<ProcedureMain>(), c.dataName,
                                     Loomkit::VarString::Create("World2")));
        EXPECT_EQ(g_ProcedureLog, (std::vector<std::string>{"L.leave", "M.enter"}));
        EXPECT_EQ(Machine()->HasData("NextWorld"), c.stored);
        // Goes back to Launch so that the next case starts from the same place. The steps this
        // logs are cleared at the top of the loop.
        events->FireNow(nullptr, Loomkit::ChangeProcedureEventArg::Create(
                                     &Loomkit::Type::Of<ProcedureLaunch>()));
    }
    // The data belongs to the machine, so it outlasts the change back to Launch.
    EXPECT_EQ(Machine()->GetData<Loomkit::VarString>("NextWorld")->Value(), "World2");
    // Two strings were created and one is stored, so exactly one may still count as in use. A
    // count of 2 would mean the unstored value leaked.
    int usingStrings = 0;
    for (const auto& info : Loomkit::ReferencePool::GetAllReferencePoolInfos()) {
        if (info.Type() == &Loomkit::Type::Of<Loomkit::VarString>()) {
            usingStrings = info.UsingReferenceCount();
        }
    }
    EXPECT_EQ(usingStrings, 1) << "the value nobody stored went back to the pool";
}

// The fixture only fetches the manager, so these calls meet it before Initialize. Queries and
// StartProcedure share one message, and a null machine manager is refused with another.
TEST_F(ProcedureTest, CallsBeforeInitializeAndWithoutAMachineManagerFail) {
    struct Case {
        std::function<void()> call;
        std::string message;
    };
    const std::vector<Case> cases = {
        {[this] { procedures->CurrentProcedure(); }, "You must initialize procedure first."},
        {[this] { procedures->StartProcedure<ProcedureMain>(); },
         "You must initialize procedure first."},
        {[this] { procedures->HasProcedure<ProcedureMain>(); },
         "You must initialize procedure first."},
        {[this] { procedures->Initialize(nullptr, {}); }, "FSM manager is invalid."},
    };
    for (const Case& c : cases) {
        try {
            c.call();
            ADD_FAILURE() << c.message;
        } catch (const Loomkit::LoomkitException& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
}

// The event manager has the higher priority and is shut down before the machine manager, yet the
// current procedure must still get its OnLeave, with the shutdown flag set. The fixture's module
// pointers are dead afterwards, so only the log and FindModule are used.
TEST_F(ProcedureTest, ShutdownLeavesTheCurrentProcedureAndDropsItsSubscriptions) {
    StartAtLaunch();
    Loomkit::LoomkitEntry::Shutdown();
    EXPECT_EQ(g_ProcedureLog, (std::vector<std::string>{"L.enter", "L.shutdown"}));
    EXPECT_EQ(Loomkit::LoomkitEntry::FindModule<Loomkit::IFsmManager>(), nullptr);
}
