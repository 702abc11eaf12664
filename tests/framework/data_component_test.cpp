/*
 * Checks how a component turns a list of type names into data modules: creation in list order,
 * Init in the first frame, the effect of a bad entry, filling the list from a JSON template, and
 * shutdown while the node tree still holds its records. A last test covers the helper child of the
 * settings component. The probe modules report into one shared list of steps, and their types are
 * registered by name in SetUp before a component looks them up.
 */
#include <gtest/gtest.h>

#include "support/global_state.h"

#include <filesystem>
#include <string>
#include <vector>

#include "engine/assets/resources.h"
#include "engine/core/behaviour_runner.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/type_registry.h"
#include "engine/prefs/player_prefs.h"
#include "framework/core/base/loomkit_entry.h"
#include "framework/core/data/data.h"
#include "framework/core/data/i_data_node_manager.h"
#include "framework/core/fsm/var_int32.h"
#include "framework/core/pool/reference_pool.h"
#include "framework/runtime/components/game_entry.h"
#include "framework/runtime/components/setting_component.h"
#include "framework/runtime/data/data_component.h"
#include "framework/runtime/data/data_node_component.h"
#include "framework/runtime/data/data_runtime_types.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace {

// Global because the component creates the modules itself from their names, so a test has no
// chance to pass them a local list. SetUp empties it for each test.
std::vector<std::string> g_Steps;

class ProbeAlpha final : public Loomkit::Data {
public:
    void Init() override { g_Steps.push_back("Alpha.Init"); }
    void Load() override { IsLoaded(true); }
    void Shutdown() override {}
};
class ProbeBeta final : public Loomkit::Data {
public:
    void Init() override { g_Steps.push_back("Beta.Init"); }
    void Load() override { IsLoaded(true); }
    void Shutdown() override {}
};
// Registered under a name but not derived from Data. The lookup of the type succeeds and only the
// creation as a data module fails, which separates the two error messages.
class NotData final : public engine::Behaviour {};

// Keeps a record in the node tree from its load and reads it back when it shuts down.
class RecordKeeper final : public Loomkit::Data {
public:
    void Init() override {}
    void Load() override {
        Loomkit::LoomkitEntry::GetModule<Loomkit::IDataNodeManager>()->SetData(
            "Keeper.Record", Loomkit::VarInt32::Create(7));
        IsLoaded(true);
    }
    // Runs during the framework's shutdown. If the tree had been emptied first, the lookup would
    // give null and the recorded step would say so.
    void Shutdown() override {
        auto* record = Loomkit::LoomkitEntry::GetModule<Loomkit::IDataNodeManager>()
                           ->GetData<Loomkit::VarInt32>("Keeper.Record");
        g_Steps.push_back(record != nullptr ? "Keeper.Shutdown " + std::to_string(*record)
                                            : "Keeper.Shutdown without its record");
    }
};

class DataComponentTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_Steps.clear();
        engine::Scene::SetActive(&scene);
        LoomkitRuntime::DataRuntimeTypes::Register();
        // The probes Alpha and Beta get a short and a qualified name. The tests list Beta by the
        // qualified one and Alpha by the short one, so both lookups are covered.
        engine::TypeRegistry::Register<ProbeAlpha, Loomkit::Data>("ProbeAlpha",
                                                                  "Probes::ProbeAlpha");
        engine::TypeRegistry::Register<ProbeBeta, Loomkit::Data>("ProbeBeta", "Probes::ProbeBeta");
        engine::TypeRegistry::Register<NotData, engine::Behaviour>("NotData");
        engine::TypeRegistry::Register<RecordKeeper, Loomkit::Data>("RecordKeeper");
    }
    void TearDown() override {
        // Clears the scene first, so that its components go while the global state is still in
        // place.
        scene.Clear();
        testsupport::GlobalState::Reset();
    }

    LoomkitRuntime::DataComponent* MakeComponent(std::vector<LoomkitRuntime::DataItem> items) {
        auto* object = engine::GameObject::Create("Data");
        auto* component = object->AddComponent<LoomkitRuntime::DataComponent>();
        // The list has to be filled between AddComponent and RunStarts, since the modules are
        // created from it when the component starts.
        component->dataItems = std::move(items);
        engine::BehaviourRunner::RunStarts();
        return component;
    }

    engine::Scene scene{"framework"};
};

}  // namespace

TEST_F(DataComponentTest, CreatesListedModulesInOrderAndInitsThemInTheFirstFrame) {
    // The disabled ProbeAlpha entry is skipped entirely, so the enabled one after it is no
    // duplicate. Two modules result, Beta first because it is listed first.
    auto* component =
        MakeComponent({{true, "Probes::ProbeBeta"}, {false, "ProbeAlpha"}, {true, "ProbeAlpha"}});
    EXPECT_EQ(g_Steps, (std::vector<std::string>{"Beta.Init", "Alpha.Init"}));
    EXPECT_EQ(component->DataCount(), 2);
    EXPECT_NE(component->GetData<ProbeAlpha>(), nullptr);
    EXPECT_EQ(component->GetAllData().front(), component->GetData<ProbeBeta>());
}

TEST_F(DataComponentTest, AListErrorStopsCreationAtTheFirstBadEntry) {
    struct Case {
        const char* name;
        std::string message;
    };
    const Case cases[] = {{"ProbeAlfa", "Error: Can not find data type 'ProbeAlfa'."},
                          {"NotData", "Error: Can not create data instance 'NotData'."}};
    for (const Case& c : cases) {
        testsupport::LogCapture log;
        auto* component =
            MakeComponent({{true, "ProbeAlpha"}, {true, c.name}, {true, "ProbeBeta"}});
        EXPECT_EQ(log.Lines(), std::vector<std::string>{c.message});
        // ProbeAlpha stands before the bad entry and is valid, yet it is not kept either: no
        // module is counted and no Init has run.
        EXPECT_EQ(component->DataCount(), 0) << c.name;
        EXPECT_TRUE(g_Steps.empty());
        // Both the object and the framework's modules must go before the next case builds its own
        // component in the same test.
        engine::Object::DestroyImmediate(component->GetGameObject());
        Loomkit::LoomkitEntry::Shutdown();
    }
}

TEST_F(DataComponentTest, StartSceneTemplateListsTheModules) {
    testsupport::TempFolder assets;
    std::filesystem::create_directories(assets.Path() + "/Templates");
    // The template names its modules in dataItems and switches some of them off by repeating the
    // name in disabledDataItems. The entry stays in the list with enable set to false, so the size
    // is 2 although only Beta is created.
    assets.Write("Templates/Framework.json", R"({"name": "Framework", "components": [
      {"type": "DataComponent", "fields": {"dataItems": ["Probes::ProbeBeta", "ProbeAlpha"],
                                           "disabledDataItems": ["ProbeAlpha"]}}]})");
    // The resource root is shared by the whole process, so the old one is kept and put back at the
    // end.
    const std::string previous = engine::Resources::Root();
    engine::Resources::SetRoot(assets.Path());
    engine::GameObject* framework =
        engine::Object::Instantiate(engine::Resources::LoadTemplate("Templates/Framework"));
    engine::BehaviourRunner::RunStarts();
    auto* component = framework->GetComponent<LoomkitRuntime::DataComponent>();
    ASSERT_NE(component, nullptr);
    EXPECT_EQ(g_Steps, (std::vector<std::string>{"Beta.Init"}));
    ASSERT_EQ(component->dataItems.size(), 2u);
    EXPECT_FALSE(component->dataItems[1].enable) << "the scene disabled ProbeAlpha";
    EXPECT_FALSE(component->HasData<ProbeAlpha>());
    EXPECT_EQ(LoomkitRuntime::GameEntry::GetComponent<LoomkitRuntime::DataComponent>(), component);
    // The instantiated objects go first, then the loaded templates, and only then does the root
    // change back.
    scene.Clear();
    engine::Resources::UnloadAll();
    engine::Resources::SetRoot(previous);
}

TEST_F(DataComponentTest, ModulesShutDownWhileTheirRecordsAreStillInTheTree) {
    // The start scene's order: the node component comes before the data component.
    auto* object = engine::GameObject::Create("Framework");
    object->AddComponent<LoomkitRuntime::DataNodeComponent>();
    auto* data = object->AddComponent<LoomkitRuntime::DataComponent>();
    data->dataItems = {{true, "RecordKeeper"}};
    engine::BehaviourRunner::RunStarts();
    // Starting the component only initialises the modules. The record is written in Load, so
    // without this call there would be nothing for Shutdown to find.
    data->LoadAllData();
    Loomkit::LoomkitEntry::Shutdown();
    EXPECT_EQ(g_Steps, (std::vector<std::string>{"Keeper.Shutdown 7"}));
}

TEST_F(DataComponentTest, SettingComponentCreatesItsHelperUnderItself) {
    // Preferences are shared between tests, so they are emptied before and after; a leftover
    // "coins" value could hide a failed write.
    engine::PlayerPrefs::DeleteAll();
    auto* object = engine::GameObject::Create("Setting");
    auto* settings = object->AddComponent<LoomkitRuntime::SettingComponent>();
    // No frame has run yet, so the helper must already exist when AddComponent returns.
    ASSERT_EQ(object->GetTransform()->ChildCount(), 1);
    EXPECT_EQ(object->GetTransform()->GetChild(0)->GetGameObject()->Name(), "Setting Helper");
    settings->SetLong("coins", -5);
    // The number is stored as text and converted back by GetLong, sign included.
    EXPECT_EQ(engine::PlayerPrefs::GetString("coins"), "-5");
    EXPECT_EQ(settings->GetLong("coins"), -5);
    engine::PlayerPrefs::DeleteAll();
}
