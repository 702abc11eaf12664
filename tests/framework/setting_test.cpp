/*
 * Checks that SettingManager passes settings through DefaultSettingHelper into PlayerPrefs and
 * validates its input first. The fixture activates a scene, puts the helper on an object there and
 * hands it to the manager. Tests then write through the manager and read the store directly, or
 * the other way round. PlayerPrefs is shared state, so it is cleared on both sides of each test.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/prefs/player_prefs.h"
#include "framework/core/base/loomkit_exception.h"
#include "framework/core/setting/setting_manager.h"
#include "framework/runtime/components/default_setting_helper.h"
#include "support/log_capture.h"

namespace {

using engine::PlayerPrefs;

class SettingTest : public ::testing::Test {
protected:
    void SetUp() override {
        PlayerPrefs::DeleteAll();
        // The scene is made active before Create so that the new object has a scene to belong to.
        engine::Scene::SetActive(&scene);
        object = engine::GameObject::Create("Setting Helper");
        helper = object->AddComponent<LoomkitRuntime::DefaultSettingHelper>();
        settings.SetSettingHelper(helper);
    }
    void TearDown() override {
        // The helper is a component of this object and goes with it, while the scene is still
        // active.
        engine::Object::DestroyImmediate(object);
        engine::Scene::SetActive(nullptr);
        PlayerPrefs::DeleteAll();
    }
    engine::Scene scene{"settings"};
    engine::GameObject* object = nullptr;
    LoomkitRuntime::DefaultSettingHelper* helper = nullptr;
    Loomkit::SettingManager settings;
};

}  // namespace

TEST_F(SettingTest, EachKindMapsOntoTheStore) {
    settings.SetBool("b", true);
    settings.SetInt("i", -3);
    settings.SetFloat("f", 0.5f);
    settings.SetString("s", "text");
    settings.SetLong("l", -5);
    settings.SetDouble("d", 0.1);
    EXPECT_EQ(PlayerPrefs::GetInt("b"), 1);
    // Long and double are stored as text, as the saved values do; a bool becomes the integer 1.
    EXPECT_EQ(PlayerPrefs::GetString("l"), "-5");
    EXPECT_EQ(PlayerPrefs::GetString("d"), "0.1");
    EXPECT_TRUE(settings.GetBool("b"));
    EXPECT_EQ(settings.GetInt("i"), -3);
    EXPECT_EQ(settings.GetFloat("f"), 0.5f);
    EXPECT_EQ(settings.GetString("s"), "text");
    EXPECT_EQ(settings.GetLong("l"), -5);
    EXPECT_EQ(settings.GetDouble("d"), 0.1);

    // Reading a bool treats a nonzero integer such as 7 as true, not just the 1 that SetBool
    // writes.
    PlayerPrefs::SetInt("b", 7);
    EXPECT_TRUE(settings.GetBool("b"));
    EXPECT_EQ(settings.GetLong("absent", std::int64_t{9}), 9);
    EXPECT_EQ(settings.GetDouble("absent", 2.5), 2.5);
    // Asking for an absent setting returns the given default without storing it.
    EXPECT_FALSE(PlayerPrefs::HasKey("absent"));
}

TEST_F(SettingTest, RemovalTellsWhetherTheSettingWasThere) {
    settings.SetInt("x", 1);
    EXPECT_TRUE(settings.HasSetting("x"));
    EXPECT_TRUE(settings.RemoveSetting("x"));
    // The second removal finds nothing and says so by returning false; it does not throw.
    EXPECT_FALSE(settings.RemoveSetting("x"));
    settings.SetInt("y", 1);
    settings.RemoveAllSettings();
    EXPECT_FALSE(settings.HasSetting("y"));
    // The count is -1 and not 0 although everything was just removed, so it can't be used to test
    // for emptiness.
    EXPECT_EQ(settings.Count(), -1);
    EXPECT_TRUE(settings.Load());
}

TEST_F(SettingTest, ListingNamesIsNotSupported) {
    testsupport::LogCapture log;
    EXPECT_TRUE(settings.GetAllSettingNames().empty());
    EXPECT_EQ(log.Lines(),
              std::vector<std::string>{"Warning: GetAllSettingNames is not supported."});
}

TEST(SettingManagerTest, ChecksNameThenHelper) {
    Loomkit::SettingManager settings;
    struct Case {
        std::string name;
        const char* message;
    };
    // No helper is set in either case. The first also has a bad name and gets the name message,
    // which shows that the name is checked before the helper.
    const Case cases[] = {{"", "Setting name is invalid."}, {"key", "Setting helper is invalid."}};
    for (const Case& c : cases) {
        try {
            settings.SetInt(c.name, 1);
            FAIL() << c.name;
        } catch (const Loomkit::LoomkitException& e) { EXPECT_STREQ(e.what(), c.message); }
    }
}
