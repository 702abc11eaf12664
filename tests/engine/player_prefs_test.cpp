/*
 * Checks the static preference interface: where its file lies by default, how values survive Close
 * and a new Open, and how it behaves with no file open. The tests share one process-wide state, so
 * those that set values finish with Close. EnvironmentVariable steers the default path for the
 * length of a scope.
 */
#include "engine/prefs/player_prefs.h"

#include "support/scratch_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

using engine::PlayerPrefs;

namespace {

// Sets a variable, or unsets it for nullopt, and puts the old state back on destruction. The old
// text is copied into m_Old before Apply, because setenv may invalidate the pointer getenv
// returned.
class EnvironmentVariable {
public:
    EnvironmentVariable(const char* name, const std::optional<std::string>& value) : m_Name(name) {
        if (const char* old = std::getenv(name)) m_Old = old;
        Apply(value);
    }
    ~EnvironmentVariable() { Apply(m_Old); }

private:
    void Apply(const std::optional<std::string>& value) {
        if (value)
            setenv(m_Name, value->c_str(), 1);
        else
            unsetenv(m_Name);
    }
    // Only the pointer is kept, so the name must outlive this object, as a literal does.
    const char* m_Name;
    std::optional<std::string> m_Old;
};

}  // namespace

TEST(PlayerPrefs, DefaultPathFollowsTheDataHome) {
    struct Case {
        std::optional<std::string> dataHome;
        std::string expected;
    };
    // An empty or relative data home counts as unset, and the path is then built from HOME.
    const std::vector<Case> cases = {
        {"/data/home", "/data/home/salon/save.db"},
        {std::nullopt, "/home/player/.local/share/salon/save.db"},
        {"", "/home/player/.local/share/salon/save.db"},
        {"relative/dir", "/home/player/.local/share/salon/save.db"},
    };
    EnvironmentVariable home("HOME", "/home/player");
    for (const Case& c : cases) {
        EnvironmentVariable dataHome("XDG_DATA_HOME", c.dataHome);
        EXPECT_EQ(PlayerPrefs::DefaultPath(), c.expected) << c.dataHome.value_or("(unset)");
    }
}

TEST(PlayerPrefs, OpenMakesTheFolderAndKeepsValuesAcrossRuns) {
    ScratchFolder folder("player-prefs");
    EnvironmentVariable dataHome("XDG_DATA_HOME", folder.Path().string());
    PlayerPrefs::Open();
    EXPECT_EQ(PlayerPrefs::Path(), folder.File("salon/save.db"));
    PlayerPrefs::SetInt("Good_0_0", 12);
    PlayerPrefs::SetFloat("gamePlayTime", 3.5f);
    PlayerPrefs::SetString("Language", "en");
    PlayerPrefs::CommitFrame();
    PlayerPrefs::Close();
    EXPECT_EQ(PlayerPrefs::Path(), "");
    EXPECT_FALSE(PlayerPrefs::HasKey("Good_0_0"));

    // Naming the file that the default path led to shows that the values came from disk, since
    // Close had emptied memory.
    PlayerPrefs::Open(folder.File("salon/save.db"));
    EXPECT_EQ(PlayerPrefs::GetInt("Good_0_0"), 12);
    EXPECT_EQ(PlayerPrefs::GetFloat("gamePlayTime"), 3.5f);
    EXPECT_EQ(PlayerPrefs::GetString("Language"), "en");
    PlayerPrefs::DeleteKey("Language");
    EXPECT_FALSE(PlayerPrefs::HasKey("Language"));
    EXPECT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::DeleteAll();
    EXPECT_FALSE(PlayerPrefs::HasKey("Good_0_0"));
    PlayerPrefs::Close();
}

TEST(PlayerPrefs, WithoutOpenValuesLiveInMemory) {
    PlayerPrefs::SetInt("unsaved", 3);
    EXPECT_EQ(PlayerPrefs::GetInt("unsaved"), 3);
    PlayerPrefs::CommitFrame();
    EXPECT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::Close();
    EXPECT_FALSE(PlayerPrefs::HasKey("unsaved"));
}
