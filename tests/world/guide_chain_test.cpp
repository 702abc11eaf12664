/*
 * Plays the shipped guide through on a model, to prove that the tables can be completed without
 * getting stuck. The model creates the stations, attaches each table row to the stations it
 * concerns, and then walks the rows in order, buying or levelling until the current row can
 * finish. Each purchase adds experience, and the level it leads to opens the areas. The test then
 * builds what is left and compares the totals and the action at which levels were reached, so a
 * change to either table can change the expected numbers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "economy/config/game_event_config_info.h"
#include "economy/config/level_config_info.h"
#include "world/data_world.h"
#include "world/game_event_progress.h"
#include "world_fixture.h"

// A small model of the shipped guide over the shipped tables: which station may be bought or
// levelled while each guide event is Init, Start or Finish (the unlock-point, level-point and
// finish rules of the stations and the guide), walked in row order.
namespace {

using P = GameEventProgress;

// The order matters: Describe uses the value as an index into its list of names, so a new kind
// needs a name at the same position.
enum class Kind { Door, Wash, Cut, Mask, Area, Desk, Hire, HR, Vip };

// One thing that can be bought, with the rows that control it. It is bought once and levelled at
// most once, so level is 0 or 1.
struct Station {
    Kind kind;
    int id = 1;
    bool levelable = false;
    bool unlocked = false;
    int level = 0;
    int unlockEvent = 0;   // row whose unlock marker the station carries, 0 for none
    int levelUpEvent = 0;  // row of its level-up event, 0 for none
    std::map<std::string, int> otherEvents;  // name -> row, the events registered by name
};

// Keeps pointers to table rows without owning them, so the loaded tables have to outlive the
// model. WalkGuide comes first and BuildTheRest after it, since some stations open only once their
// row has started.
class GuideModel {
public:
    GuideModel(const std::vector<const GameEventConfigInfo*>& rows,
               const std::vector<const LevelConfigInfo*>& levels)
        : m_Rows(rows), m_Levels(levels) {
        // All stations are added before a row is attached, because Attach looks them up and writes
        // row ids into them. The list does not grow afterwards, which keeps the pointers from Find
        // valid.
        Add(Kind::Door, 1, false);
        for (int id = 1; id <= DataWorld::WashHairCount; ++id) Add(Kind::Wash, id, true);
        for (int id = 1; id <= DataWorld::CutHairCount; ++id) Add(Kind::Cut, id, true);
        for (int id = 1; id <= DataWorld::MaskCount; ++id) Add(Kind::Mask, id, true);
        for (int id = 1; id <= DataWorld::AreaCount; ++id) Add(Kind::Area, id, false);
        Add(Kind::Desk, 1, true);
        Add(Kind::Hire, 1, false);
        Add(Kind::HR, 1, false);
        Add(Kind::Vip, 1, true);  // a levelled station view without a level-up event
        for (const GameEventConfigInfo* row : m_Rows) {
            m_Progress[row->ID] = row->UnlockGameEventID == 0 ? P::Start : P::Init;
            Attach(*row);
        }
    }

    // Finishes every row in order, buying only what the current row needs; empty when all
    // finish, else why the walk stopped.
    std::string WalkGuide() {
        for (const GameEventConfigInfo* row : m_Rows) {
            // A row whose prerequisite stands further down the table would still be at Init here,
            // so the table order itself is tested too.
            if (m_Progress[row->ID] != P::Start) return Name(*row) + " never starts";
            // This ends because each Build buys or levels a station that cannot be built the same
            // way again: either the row becomes ready or no step is left.
            while (!CanFinish(*row)) {
                Station* step = NextBuildFor(*row);
                if (step == nullptr) return Name(*row) + " cannot finish";
                Build(*step);
            }
            Finish(row->ID);
        }
        return {};
    }
    // Buys and levels whatever may still be bought or levelled, until nothing may.
    void BuildTheRest() {
        // The search starts over after each action, since the experience gained may raise the
        // level and open another area.
        for (Station* step = AnyBuild(); step != nullptr; step = AnyBuild()) Build(*step);
    }

    int Actions() const { return m_Actions; }
    int Level() const { return m_Level; }
    // The build action that reached each level.
    const std::map<int, int>& LevelReachedAt() const { return m_LevelReachedAt; }
    const std::vector<Station>& Stations() const { return m_Stations; }
    static std::string Describe(const Station& s) {
        static const char* names[] = {"door", "washing", "cutting", "mask",    "area",
                                      "desk", "hire",    "HR room", "VIP room"};
        return std::string(names[static_cast<int>(s.kind)]) + " " + std::to_string(s.id);
    }

private:
    static std::string Name(const GameEventConfigInfo& row) {
        return "row " + std::to_string(row.ID) + " " + row.GameEventName;
    }
    void Add(Kind kind, int id, bool levelable) {
        Station s;
        s.kind = kind;
        s.id = id;
        s.levelable = levelable;
        m_Stations.push_back(s);
    }
    Station* Find(Kind kind, int id) {
        for (Station& s : m_Stations)
            if (s.kind == kind && s.id == id) return &s;
        return nullptr;
    }
    // The stations of this kind that the row's UserDataList names, in list order. An id without a
    // station is left out silently.
    std::vector<Station*> Listed(Kind kind, const GameEventConfigInfo& row) {
        std::vector<Station*> found;
        for (int id : row.UserDataList)
            if (Station* s = Find(kind, id)) found.push_back(s);
        return found;
    }
    // Null when the list is empty or its first id has no station.
    Station* First(Kind kind, const GameEventConfigInfo& row) {
        return row.UserDataList.empty() ? nullptr : Find(kind, row.UserDataList.front());
    }

    // Which stations carry the row, and how (the world show's attachment by name).
    void Attach(const GameEventConfigInfo& row) {
        // Names have to match the table letter for letter, "UnlockWaishHair" included. A name that
        // fits no branch attaches to no station, and its row is then judged as one finished by
        // play.
        static const std::map<std::string, Kind> unlocks = {
            {"UnlockDoor", Kind::Door},   {"UnlockWaishHair", Kind::Wash},
            {"UnlockCutHair", Kind::Cut}, {"UnlockCashierDesk", Kind::Desk},
            {"UnlockArea", Kind::Area},   {"UnlockHr", Kind::HR},
            {"UnlockVipRoom", Kind::Vip}, {"UnlockMask", Kind::Mask}};
        static const std::map<std::string, Kind> levelUps = {{"LevelUpWashHair", Kind::Wash},
                                                             {"LevelUpCutHair", Kind::Cut},
                                                             {"LevelUpMask", Kind::Mask}};
        const std::string& name = row.GameEventName;
        if (auto it = unlocks.find(name); it != unlocks.end()) {
            // These kinds have a single station each, so the row's UserDataList is ignored and
            // station 1 is taken.
            const bool single = it->second == Kind::Door || it->second == Kind::Desk ||
                                it->second == Kind::HR || it->second == Kind::Vip;
            // Nothing is bought yet when rows are attached, so if two rows name the same station,
            // the later one replaces the earlier.
            for (Station* s :
                 single ? std::vector<Station*>{Find(it->second, 1)} : Listed(it->second, row))
                if (!s->unlocked) s->unlockEvent = row.ID;
        } else if (auto level = levelUps.find(name); level != levelUps.end()) {
            for (Station* s : Listed(level->second, row)) s->levelUpEvent = row.ID;
        } else if (name == "LevelUpCutHair2" || name == "UnlockCutHair2") {
            for (Station* s : Listed(Kind::Cut, row)) s->otherEvents[name] = row.ID;
        } else if (name == "UpLevelWashierAndCashier") {
            // Both stations carry the same row, and it finishes only when both are levelled.
            First(Kind::Wash, row)->otherEvents[name] = row.ID;
            Find(Kind::Desk, 1)->otherEvents[name] = row.ID;
        } else if (name == "LevelCutAndHair") {
            First(Kind::Cut, row)->otherEvents[name] = row.ID;
            First(Kind::Wash, row)->otherEvents[name] = row.ID;
        } else if (name == "HireCashier") {
            Find(Kind::Desk, 1)->otherEvents[name] = row.ID;
        }
    }

    // A finished event counts as started, so a station left out while its event ran can still be
    // bought later. Row 0 means no event and never counts.
    bool Started(int row) const { return row != 0 && m_Progress.at(row) != P::Init; }
    // Names can repeat, so one finished row of that name is enough.
    bool Finished(const char* name) const {
        for (const GameEventConfigInfo* row : m_Rows)
            if (row->GameEventName == name && m_Progress.at(row->ID) == P::Finish) return true;
        return false;
    }

    // May the unlock point show.
    bool CanUnlock(const Station& s) const {
        if (s.unlocked) return false;
        switch (s.kind) {
            case Kind::Area:
                // Areas go by level alone and ignore their unlock row: area 1 opens at level 3,
                // area 2 at level 4.
                return m_Level >= s.id + 2;
            case Kind::Hire: {
                // The desk carries the HireCashier row. Without such a row the hire is open from
                // the beginning.
                const auto it = DeskEvents().find("HireCashier");
                return it == DeskEvents().end() || Started(it->second);
            }
            case Kind::Wash:
                // Washing station 2 waits for a finished wash anywhere.
                if (s.id == 2)
                    return s.unlockEvent == 0 ||
                           (Started(s.unlockEvent) && Finished("WashHairFirstCustomer"));
                break;
            case Kind::Cut:
                // These two are on sale only while UnlockCutHair2 is at Start, not after its
                // finish. They cannot be missed in the walk, because that row needs all its
                // stations bought before it finishes.
                if (s.id == 6 || s.id == 7) {
                    const auto it = s.otherEvents.find("UnlockCutHair2");
                    return it != s.otherEvents.end() && m_Progress.at(it->second) == P::Start;
                }
                // A started unlock row is not enough here: a first haircut has to be finished as
                // well.
                if (s.id == 2 || s.id == 3)
                    return Started(s.unlockEvent) && Finished("CutFirstCustomer");
                break;
            default:
                break;
        }
        return Started(s.unlockEvent);
    }
    const std::map<std::string, int>& DeskEvents() const {
        for (const Station& s : m_Stations)
            if (s.kind == Kind::Desk) return s.otherEvents;
        // Static, so that the returned reference stays valid when there is no desk.
        static const std::map<std::string, int> none;
        return none;
    }
    // May the level point show: the registered events first, for the stations that have them.
    bool CanLevel(const Station& s) const {
        if (!s.unlocked || !s.levelable || s.level != 0) return false;
        if (s.kind == Kind::Wash || s.kind == Kind::Cut || s.kind == Kind::Desk) {
            const char* second =
                s.kind == Kind::Cut ? "LevelUpCutHair2" : "UpLevelWashierAndCashier";
            // The first name found decides alone. A cutting station with both LevelCutAndHair and
            // LevelUpCutHair2 follows the former and can be levelled only while that row is at
            // Start, even if its own level-up row started long ago.
            for (const char* name : {"LevelCutAndHair", second}) {
                const auto it = s.otherEvents.find(name);
                if (it != s.otherEvents.end()) return m_Progress.at(it->second) == P::Start;
            }
        }
        // The VIP room ends up here with levelUpEvent 0, which is never started, so it is never
        // levelled although it is marked levelable.
        return Started(s.levelUpEvent);
    }
    bool CanBuild(const Station& s) const { return CanUnlock(s) || CanLevel(s); }

    bool CanFinish(const GameEventConfigInfo& row) {
        const std::string& name = row.GameEventName;
        auto unlocked = [](const Station* s) { return s->unlocked; };
        auto levelled = [](const Station* s) { return s->level > 0; };
        std::vector<Station*> targets = Targets(row);
        // These rows need each of their stations levelled, while other LevelUp rows need just one.
        // LevelUpCutHair2 also begins with "LevelUp", so it has to be caught before the prefix
        // test below.
        if (name == "LevelUpCutHair2" || name == "UpLevelWashierAndCashier" ||
            name == "LevelCutAndHair")
            return std::all_of(targets.begin(), targets.end(), levelled);
        if (name == "UnlockCutHair2") return std::all_of(targets.begin(), targets.end(), unlocked);
        if (name.rfind("LevelUp", 0) == 0)
            return std::any_of(targets.begin(), targets.end(), levelled);
        // What remains with targets is a purchase, and one bought station is enough.
        if (!targets.empty()) return std::any_of(targets.begin(), targets.end(), unlocked);
        // Events finished by play need their place open.
        static const std::map<std::string, std::pair<Kind, int>> places = {
            {"WashHairFirstCustomer", {Kind::Wash, 1}},
            {"CutFirstCustomer", {Kind::Cut, 1}},
            {"ClearHair", {Kind::Cut, 1}},
            {"GoCashier", {Kind::Desk, 1}},
            {"SetShampoo", {Kind::Wash, 1}},
            {"StaffRecruitment", {Kind::HR, 1}},
            {"ManagerCutTip", {Kind::Vip, 1}},
            {"DoMaskTip", {Kind::Mask, 1}},
            {"ShowFirstCustomer", {Kind::Desk, 1}},
            {"ShowVipCustomer", {Kind::Vip, 1}}};
        const auto place = places.find(name);
        // A name without a place here finishes at once, with nothing to buy.
        return place == places.end() || Find(place->second.first, place->second.second)->unlocked;
    }
    // The stations whose unlock or level finishes the row (none for events finished by play).
    std::vector<Station*> Targets(const GameEventConfigInfo& row) {
        std::vector<Station*> targets;
        const std::string& name = row.GameEventName;
        if (name == "UpLevelWashierAndCashier")
            return {First(Kind::Wash, row), Find(Kind::Desk, 1)};
        if (name == "LevelCutAndHair") return {First(Kind::Cut, row), First(Kind::Wash, row)};
        // The desk carries this row, but buying the hire is what finishes it, so the search below
        // would give the wrong station.
        if (name == "HireCashier") return {Find(Kind::Hire, 1)};
        for (Station& s : m_Stations) {
            const bool holds = s.unlockEvent == row.ID || s.levelUpEvent == row.ID ||
                               (s.otherEvents.count(name) && s.otherEvents.at(name) == row.ID);
            if (holds) targets.push_back(&s);
        }
        return targets;
    }
    // The first target that allows an action. For a level-up row that can be the purchase of the
    // station, with the level following on the next call.
    Station* NextBuildFor(const GameEventConfigInfo& row) {
        for (Station* s : Targets(row))
            if (CanBuild(*s)) return s;
        return nullptr;
    }
    Station* AnyBuild() {
        for (Station& s : m_Stations)
            if (CanBuild(s)) return &s;
        return nullptr;
    }

    // Callers check CanBuild first: whatever cannot be unlocked is taken to be ready for its
    // level.
    void Build(Station& s) {
        if (CanUnlock(s))
            s.unlocked = true;
        else
            s.level = 1;
        ++m_Actions;
        // One build action's experience at the current level.
        const LevelConfigInfo* row = LevelRow(m_Level);
        // Without a row for the current level the action still counts but earns nothing.
        if (row == nullptr) return;
        m_Exp += row->buildExp;
        // At most one level is gained per action and the surplus is kept: with upgradeExp 10,
        // going from 8 to 13 raises the level and leaves 3. A row with upgradeExp 0 never leads
        // further.
        if (row->upgradeExp > 0 && m_Exp >= row->upgradeExp) {
            m_Exp -= row->upgradeExp;
            ++m_Level;
            // The action has been counted above, so the number stored includes the one that
            // brought the level.
            m_LevelReachedAt[m_Level] = m_Actions;
        }
    }
    const LevelConfigInfo* LevelRow(int level) const {
        for (const LevelConfigInfo* row : m_Levels)
            if (row->Level == level) return row;
        return nullptr;
    }
    // Followers start at once here, with no queue in between, so the next row of the walk can be
    // checked right away.
    void Finish(int id) {
        m_Progress[id] = P::Finish;
        for (const GameEventConfigInfo* row : m_Rows)
            if (row->UnlockGameEventID == id && m_Progress[row->ID] == P::Init)
                m_Progress[row->ID] = P::Start;
    }

    std::vector<const GameEventConfigInfo*> m_Rows;
    std::vector<const LevelConfigInfo*> m_Levels;
    std::vector<Station> m_Stations;
    // Holds an entry for each row from the constructor on; the const methods read it with at(),
    // which throws for an unknown id.
    std::map<int, P> m_Progress;
    int m_Actions = 0;
    int m_Level = 1;
    int m_Exp = 0;
    std::map<int, int> m_LevelReachedAt;
};

class GuideChainTest : public worldtest::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        LoadShippedTables();
    }
    // A new model each time, built on the tables that SetUp has loaded.
    GuideModel Model() const {
        return GuideModel(Tables().GetDataTable<GameEventConfigInfo>()->GetAllDataRows(),
                          Tables().GetDataTable<LevelConfigInfo>()->GetAllDataRows());
    }
};

}  // namespace

TEST_F(GuideChainTest, EveryEventFinishesInRowOrderAndEveryStationIsBuiltAndLevelled) {
    GuideModel model = Model();
    EXPECT_EQ(model.WalkGuide(), "");
    model.BuildTheRest();

    int unlocks = 0;
    int levelUps = 0;
    for (const Station& s : model.Stations()) {
        EXPECT_TRUE(s.unlocked) << GuideModel::Describe(s) << " is never bought";
        unlocks += s.unlocked;
        levelUps += s.level;
        // Doors, areas, the hire and the HR room are not levelable, and the VIP room has no row
        // that would level it.
        const bool levels = s.levelable && s.kind != Kind::Vip;
        EXPECT_EQ(s.level, levels ? 1 : 0) << GuideModel::Describe(s);
    }
    // 21 stations and the cashier hire; every levelled station but the VIP room once.
    EXPECT_EQ(unlocks, 22);
    EXPECT_EQ(levelUps, 14);
    // Each purchase and each level is one action: 22 + 14 = 36.
    EXPECT_EQ(model.Actions(), 36);

    // The row count serves as the highest level, which holds as long as levels are numbered from 1
    // without gaps.
    const int lastLevel = Tables().GetDataTable<LevelConfigInfo>()->Count();
    EXPECT_EQ(model.Level(), lastLevel);
    ASSERT_TRUE(model.LevelReachedAt().count(2));
    EXPECT_EQ(model.LevelReachedAt().at(2), 4) << "level 2 comes with the cashier desk";
    ASSERT_TRUE(model.LevelReachedAt().count(lastLevel));
    EXPECT_EQ(model.LevelReachedAt().at(lastLevel), model.Actions())
        << "the last level comes with the last build action";
}
