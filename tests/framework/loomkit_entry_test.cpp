/*
 * Pins the rules of the module registry. A concrete class is registered, its interface is what
 * callers ask for, and the first GetModule creates the instance that later lookups share. Update
 * and Shutdown walk the modules by priority, and Shutdown also destroys them, so the next
 * GetModule builds new ones. Small test modules record their steps or count their instances, and
 * the last test checks the priorities of the framework's own modules. The registry is global, so
 * the tests that create modules end with Shutdown.
 */
#include "framework/core/base/loomkit_entry.h"

#include <gtest/gtest.h>

#include <string>
#include <typeinfo>
#include <vector>

#include "framework/core/base/module_catalog.h"
#include "framework/core/base/module_ref.h"
#include "framework/core/data/i_data_manager.h"
#include "framework/core/data/i_data_node_manager.h"
#include "framework/core/entity/i_entity_manager.h"
#include "framework/core/events/i_event_manager.h"
#include "framework/core/fsm/i_fsm_manager.h"
#include "framework/core/localization/i_localization_manager.h"
#include "framework/core/pool/i_object_pool_manager.h"
#include "framework/core/procedure/i_procedure_manager.h"
#include "framework/core/services/i_debugger_manager.h"
#include "framework/core/services/i_gift_manager.h"
#include "framework/core/setting/i_setting_manager.h"
#include "framework/core/sound/i_sound_manager.h"
#include "framework/core/table/i_data_table_manager.h"
#include "framework/core/ui/i_ui_manager.h"

namespace {
// Shared by the step modules below. An entry is the module's tag plus "u" for Update or "s" for
// Shutdown, so "4u" means module 4 was updated.
std::vector<std::string> g_EntrySteps;
}

namespace Loomkit {

// Tag names the module in the log and Rank is its priority. Both are template arguments, so each
// pair makes a separate base class.
template <int Tag, int Rank>
class TestStepModule : public LoomkitModule {
public:
    int Priority() const override { return Rank; }
    void Update(float, float) override { g_EntrySteps.push_back(std::to_string(Tag) + "u"); }
    void Shutdown() override { g_EntrySteps.push_back(std::to_string(Tag) + "s"); }
};

#define LOOMKIT_TEST_MODULE(Name, Tag, Rank)                        \
    class I##Name {                                                 \
    public:                                                         \
        virtual ~I##Name() = default;                               \
        virtual void Touch() = 0;                                   \
    };                                                              \
    class Name : public TestStepModule<Tag, Rank>, public I##Name { \
    public:                                                         \
        void Touch() override {}                                    \
    };

// Ranks run from -2 to 7, and two modules share rank 0 so that the order between equals can be
// checked.
LOOMKIT_TEST_MODULE(LowModule, 1, -2)
LOOMKIT_TEST_MODULE(ZeroFirstModule, 2, 0)
LOOMKIT_TEST_MODULE(ZeroSecondModule, 3, 0)
LOOMKIT_TEST_MODULE(HighModule, 4, 7)
#undef LOOMKIT_TEST_MODULE

// Counts its instances, and looks itself and another module up while it is destroyed.
class ICountedModule {
public:
    virtual ~ICountedModule() = default;
    virtual int Serial() const = 0;
};
class CountedModule final : public LoomkitModule, public ICountedModule {
public:
    // Runs on across Shutdown, which is how the test tells a new instance from a reused one.
    static inline int s_Created = 0;
    // Each destruction adds two entries, first for the module itself and then for ILowModule.
    static inline std::vector<std::string> s_SeenWhileDestroyed;
    ~CountedModule() override {
        // FindModule is used because it only looks. GetModule would create a missing module in the
        // middle of the teardown.
        s_SeenWhileDestroyed.push_back(LoomkitEntry::FindModule<ICountedModule>() ? "self"
                                                                                  : "none");
        s_SeenWhileDestroyed.push_back(LoomkitEntry::FindModule<ILowModule>() ? "low" : "none");
    }
    int Serial() const override { return m_Serial; }
    void Update(float, float) override {}
    void Shutdown() override {}

private:
    // Numbered from 1 as the object is built, so the newest instance has a serial equal to
    // s_Created.
    int m_Serial = ++s_Created;
};

// Obeys the naming rule and sits in the right namespace, but no class is registered for it, so the
// lookup gets as far as the search and fails there.
class IUnknownModule {
public:
    virtual ~IUnknownModule() = default;
    virtual void Touch() = 0;
};

}  // namespace Loomkit

namespace Outside {
// Named like an interface but declared outside the Loomkit namespace, which alone must be enough
// to refuse it.
class IOutsideModule {
public:
    virtual ~IOutsideModule() = default;
    virtual void Touch() = 0;
};
}  // namespace Outside

// The modules are created in the order 1, 2, 4, 3 with priorities -2, 0, 7, 0. Higher priorities
// go first and equal ones keep their creation order, which gives 4, 2, 3, 1. Shutdown uses the
// same order as Update, not the reverse.
TEST(LoomkitEntry, StepsAndShutsDownByPriorityThenCreationOrder) {
    g_EntrySteps.clear();
    // Registering only makes the types known. The instances come from the GetModule calls below.
    Loomkit::LoomkitEntry::RegisterModuleType<Loomkit::LowModule>();
    Loomkit::LoomkitEntry::RegisterModuleType<Loomkit::ZeroFirstModule>();
    Loomkit::LoomkitEntry::RegisterModuleType<Loomkit::ZeroSecondModule>();
    Loomkit::LoomkitEntry::RegisterModuleType<Loomkit::HighModule>();

    Loomkit::LoomkitEntry::GetModule<Loomkit::ILowModule>();
    Loomkit::LoomkitEntry::GetModule<Loomkit::IZeroFirstModule>();
    Loomkit::LoomkitEntry::GetModule<Loomkit::IHighModule>();
    // Casting back to the class shows that the registry built the registered type behind the
    // interface.
    Loomkit::ZeroSecondModule* zero = dynamic_cast<Loomkit::ZeroSecondModule*>(
        Loomkit::LoomkitEntry::GetModule<Loomkit::IZeroSecondModule>());
    ASSERT_NE(zero, nullptr);
    EXPECT_EQ(Loomkit::LoomkitEntry::GetModule<Loomkit::IZeroSecondModule>(), zero);

    Loomkit::LoomkitEntry::Update(0.f, 0.f);
    Loomkit::LoomkitEntry::Shutdown();
    EXPECT_EQ(g_EntrySteps, (std::vector<std::string>{"4u", "2u", "3u", "1u", "4s", "2s", "3s", "1s"}));
    // FindModule does not bring the module back, so null here shows that Shutdown removed it.
    EXPECT_EQ(Loomkit::LoomkitEntry::FindModule<Loomkit::IZeroSecondModule>(), nullptr);
}

// Each lookup breaks one rule, in order: asking by class, asking for an interface from another
// namespace, and asking for an interface with no registered class. The third message names
// UnknownModule, the class name derived from IUnknownModule.
TEST(LoomkitEntry, RefusesLookupsOutsideTheInterfaceRule) {
    struct Case {
        // The type asked for is a template argument, so each row wraps its call in a function.
        std::function<void()> lookup;
        std::string message;
    };
    const std::vector<Case> cases = {
        {[] { Loomkit::LoomkitEntry::GetModule<Loomkit::LowModule>(); },
         "You must get module by interface, but 'Loomkit::LowModule' is not."},
        {[] { Loomkit::LoomkitEntry::GetModule<Outside::IOutsideModule>(); },
         "You must get a Loomkit module, but 'Outside::IOutsideModule' is not."},
        {[] { Loomkit::LoomkitEntry::GetModule<Loomkit::IUnknownModule>(); },
         "Can not find Loomkit module type 'Loomkit::UnknownModule'."},
    };
    for (const Case& c : cases) {
        try {
            c.lookup();
            ADD_FAILURE() << "no exception for " << c.message;
        } catch (const Loomkit::LoomkitException& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
}

TEST(LoomkitEntry, RemembersModulesUntilShutdownAndForgetsThemBeforeTheyAreDestroyed) {
    using Loomkit::CountedModule;
    using Loomkit::LoomkitEntry;
    LoomkitEntry::RegisterModuleType<CountedModule>();
    LoomkitEntry::RegisterModuleType<Loomkit::LowModule>();
    CountedModule::s_SeenWhileDestroyed.clear();
    // A module kept by a view across runs: the first run's must not read as the second's.
    Loomkit::ModuleRef<Loomkit::ICountedModule> kept;
    EXPECT_EQ(kept.Get(), nullptr) << "nothing kept yet";
    // Two runs are needed because the kept reference from the first run has to be tested against a
    // second module of the same type.
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        EXPECT_EQ(LoomkitEntry::FindModule<Loomkit::ICountedModule>(), nullptr)
            << "not created yet";
        Loomkit::ICountedModule* counted = LoomkitEntry::GetModule<Loomkit::ICountedModule>();
        ASSERT_NE(counted, nullptr);
        // Checked after the new module exists, because it may sit at the address of the old one.
        // The reference must still read as none until it is assigned again.
        EXPECT_EQ(kept.Get(), nullptr) << "kept from the run before";
        kept = counted;
        EXPECT_EQ(kept.Get(), counted);
        // Serial is 1 in the first run and 2 in the second.
        EXPECT_EQ(counted->Serial(), CountedModule::s_Created) << "a new module each run";
        EXPECT_EQ(LoomkitEntry::GetModule<Loomkit::ICountedModule>(), counted);
        EXPECT_EQ(LoomkitEntry::FindModule<Loomkit::ICountedModule>(), counted);
        // Gives the destructor another live module to look for, so that "none" for it means
        // something.
        LoomkitEntry::GetModule<Loomkit::ILowModule>();
        LoomkitEntry::Shutdown();
        EXPECT_EQ(LoomkitEntry::FindModule<Loomkit::ICountedModule>(), nullptr);
        EXPECT_EQ(LoomkitEntry::FindModule<Loomkit::ILowModule>(), nullptr);
        EXPECT_FALSE(kept) << "reads as none once the modules are gone";
    }
    EXPECT_EQ(CountedModule::s_Created, 2);
    // Two runs with two entries each. All say "none" because the registry forgets every module
    // before it destroys the first one.
    EXPECT_EQ(CountedModule::s_SeenWhileDestroyed,
              (std::vector<std::string>{"none", "none", "none", "none"}));
}

// Creates the module if needed and casts from its interface across to LoomkitModule, where
// Priority is declared. The result is null if the object has no such base, which the caller
// checks.
template <class TInterface>
Loomkit::LoomkitModule* ModuleOf() {
    return dynamic_cast<Loomkit::LoomkitModule*>(Loomkit::LoomkitEntry::GetModule<TInterface>());
}

// Priorities set both the update and the shutdown order. Events (7) run before state machines (1),
// and procedures (-2) come last, so an event handled in a step can change a procedure before its
// machine is updated.
TEST(LoomkitEntry, ModulesInUseHaveTheirPriorities) {
    // Has to come before the table below, since asking for an unregistered interface throws.
    Loomkit::ModuleCatalog::RegisterAll();
    struct Case {
        Loomkit::LoomkitModule* module;
        int priority;
    };
    const std::vector<Case> cases = {
        {ModuleOf<Loomkit::IEventManager>(), 7},     {ModuleOf<Loomkit::IObjectPoolManager>(), 6},
        {ModuleOf<Loomkit::IFsmManager>(), 1},       {ModuleOf<Loomkit::IUIManager>(), 0},
        {ModuleOf<Loomkit::IEntityManager>(), 0},    {ModuleOf<Loomkit::IDataNodeManager>(), 0},
        {ModuleOf<Loomkit::IDataManager>(), 0},      {ModuleOf<Loomkit::ISettingManager>(), 0},
        {ModuleOf<Loomkit::ISoundManager>(), 0},     {ModuleOf<Loomkit::ILocalizationManager>(), 0},
        {ModuleOf<Loomkit::IDataTableManager>(), 0}, {ModuleOf<Loomkit::IGiftManager>(), 0},
        {ModuleOf<Loomkit::IDebuggerManager>(), -1}, {ModuleOf<Loomkit::IProcedureManager>(), -2},
    };
    for (const Case& c : cases) {
        ASSERT_NE(c.module, nullptr);
        // Dereferencing the pointer makes typeid report the actual class, so a failure names the
        // module.
        EXPECT_EQ(c.module->Priority(), c.priority) << typeid(*c.module).name();
    }
    Loomkit::LoomkitEntry::Shutdown();
}
