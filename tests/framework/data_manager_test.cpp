/*
 * Checks the order in which the data manager runs its modules, the lookup and removal of a module,
 * and the refusal of null and duplicate modules. The test modules write "Label.Step" entries into
 * the fixture's journal, which they reach through a global pointer because AddData<T>() constructs
 * them without arguments. A module takes part in Update only after it has marked itself as loaded.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/core/base/loomkit_exception.h"
#include "framework/core/data/data.h"
#include "framework/core/data/data_manager.h"
#include "framework/core/pool/reference_pool.h"

namespace {

// Set by SetUp to the journal of the running test. Note uses it unchecked, so no module may run a
// step before that.
std::vector<std::string>* g_Journal = nullptr;

class JournalData : public Loomkit::Data {
public:
    void Init() override { Note("Init"); }
    void Load() override {
        Note("Load");
        IsLoaded(true);
    }
    void Shutdown() override { Note("Shutdown"); }
    void OnUpdate(float, float) override { Note("Update"); }

private:
    void Note(const std::string& step) { g_Journal->push_back(Label() + "." + step); }
    virtual std::string Label() const = 0;
};

class DataFirst final : public JournalData {
    std::string Label() const override { return "First"; }
};
class DataSecond final : public JournalData {
    std::string Label() const override { return "Second"; }
};
class DataThird final : public JournalData {
    std::string Label() const override { return "Third"; }
};

class DataManagerTest : public ::testing::Test {
protected:
    void SetUp() override { g_Journal = &journal; }
    void TearDown() override {
        // Modules still held here write their Shutdown step, so this must happen while the journal
        // is alive. After a test that has already shut the manager down, the call finds no modules
        // left.
        manager.Shutdown();
        Loomkit::ReferencePool::ClearAll();
    }
    std::vector<std::string> journal;
    Loomkit::DataManager manager;
};

}  // namespace

TEST_F(DataManagerTest, HigherPriorityFirstEqualInInsertionOrder) {
    manager.AddData<DataFirst>();
    // Priority 5 puts Second ahead of the two modules with the default priority, which keep their
    // insertion order. Shutdown runs through the same list backwards: Third, First, Second.
    manager.AddData(std::make_unique<DataSecond>(), 5);
    manager.AddData<DataThird>();
    manager.InitAllData();
    manager.LoadAllData();
    manager.Update(0.1f, 0.1f);
    manager.Shutdown();
    EXPECT_EQ(journal, (std::vector<std::string>{
                           "Second.Init", "First.Init", "Third.Init", "Second.Load", "First.Load",
                           "Third.Load", "Second.Update", "First.Update", "Third.Update",
                           "Third.Shutdown", "First.Shutdown", "Second.Shutdown"}));
    EXPECT_EQ(manager.DataCount(), 0);
}

TEST_F(DataManagerTest, ModulesAreNotSteppedBeforeTheyLoad) {
    auto* first = manager.AddData<DataFirst>();
    manager.AddData<DataSecond>();
    manager.InitAllData();
    // Drops the Init entries, so that the check below sees nothing but Update steps.
    journal.clear();
    manager.Update(0.1f, 0.1f);
    EXPECT_TRUE(journal.empty());
    // Loading one module directly marks only that one as loaded, so the next Update reaches First
    // and passes over Second.
    first->Load();
    manager.Update(0.1f, 0.1f);
    EXPECT_EQ(journal, (std::vector<std::string>{"First.Load", "First.Update"}));
}

TEST_F(DataManagerTest, LookupByClassAndName) {
    auto* first = manager.AddData<DataFirst>();
    EXPECT_EQ(manager.GetData<DataFirst>(), first);
    EXPECT_EQ(manager.GetData(first->Name()), first);
    EXPECT_TRUE(manager.HasData<DataFirst>());
    EXPECT_FALSE(manager.HasData<DataSecond>());
    // Lookup by name answers null for an absent module, while the typed lookup below throws.
    // HasData asks without either.
    EXPECT_EQ(manager.GetData("DataSecond"), nullptr);
    try {
        manager.GetData<DataSecond>();
        FAIL();
    } catch (const Loomkit::LoomkitException& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Data Type '" + Loomkit::Type::Of<DataSecond>().FullName() + "' is not exist.");
    }
    EXPECT_TRUE(manager.RemoveData(first));
    EXPECT_FALSE(manager.HasData<DataFirst>());
}

TEST_F(DataManagerTest, RejectsMissingAndDuplicateModules) {
    try {
        manager.AddData(std::unique_ptr<Loomkit::Data>());
        FAIL();
    } catch (const Loomkit::LoomkitException& e) {
        EXPECT_STREQ(e.what(), "Can not add null data");
    }
    manager.AddData<DataFirst>();
    // The class decides what a duplicate is: this is a new object, but a DataFirst is already
    // present. The refused module leaves the count at 1.
    EXPECT_THROW(manager.AddData(std::make_unique<DataFirst>()), Loomkit::LoomkitException);
    EXPECT_EQ(manager.DataCount(), 1);
}
