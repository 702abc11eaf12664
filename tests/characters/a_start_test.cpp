/*
 * Checks the A* search of AStart on small hand-drawn grids. Grid turns text rows into pooled,
 * linked points, a search writes parents and costs into those points, and Path reads the route
 * back from the end. Search state therefore lives in the points, and a graph is reset or rebuilt
 * before it is searched again. The distance function is static, so the fixture sets it before a
 * test and clears it afterwards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "characters/movement/a_start.h"
#include "characters/movement/point_info.h"
#include "framework/core/pool/reference_pool.h"

namespace {

using engine::Vector3;
using WayFinding::AStart;
using WayFinding::IPoint;
using WayFinding::PointInfo;

// A grid of points linked to their four neighbours, '#' cells left out.
class AStartTest : public ::testing::Test {
protected:
    AStartTest() {
        AStart::GetDistanceFun = [](IPoint* a, IPoint* b) {
            return Vector3::Distance(a->PointVec(), b->PointVec());
        };
    }
    // Gives back what is still in points; a test that releases a point itself has to take it out
    // of the vector, or it would be released twice.
    ~AStartTest() override {
        for (PointInfo* p : points) Loomkit::ReferencePool::Release(p);
        AStart::GetDistanceFun = nullptr;
    }
    // Works in two passes, because a link needs both ends to exist. Width comes from the first
    // row, so there must be one and the rows must be equally long. Points are appended, so a
    // second grid needs the vector cleared first.
    void Grid(const std::vector<std::string>& rows) {
        width = static_cast<int>(rows[0].size());
        for (int z = 0; z < static_cast<int>(rows.size()); ++z)
            for (int x = 0; x < width; ++x)
                points.push_back(rows[z][x] == '#' ? nullptr
                                                   : PointInfo::Create({static_cast<float>(x), 0,
                                                                        static_cast<float>(z)}));
        const int height = static_cast<int>(rows.size());
        for (int z = 0; z < height; ++z)
            for (int x = 0; x < width; ++x) {
                PointInfo* p = At(x, z);
                if (!p) continue;
                for (const auto& [dx, dz] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
                    if (x + dx >= 0 && x + dx < width && z + dz >= 0 && z + dz < height)
                        if (PointInfo* n = At(x + dx, z + dz)) p->SurroundPoints.push_back(n);
            }
        std::erase(points, nullptr);
    }
    PointInfo* At(int x, int z) {
        for (PointInfo* p : points)
            if (p && p->PointVec() == Vector3(static_cast<float>(x), 0, static_cast<float>(z)))
                return p;
        return nullptr;
    }
    // "x,z" steps from the start to `end` by following parents.
    static std::string Path(IPoint* end) {
        // Prepends each parent: from "2,0" to "1,0 2,0" to "0,0 1,0 2,0". The walk ends at a point
        // without a parent.
        std::string text;
        for (IPoint* p = end; p; p = p->Parent()) {
            const Vector3 v = p->PointVec();
            text = std::to_string(static_cast<int>(v.x)) + "," +
                   std::to_string(static_cast<int>(v.z)) + (text.empty() ? "" : " ") + text;
        }
        return text;
    }
    std::vector<PointInfo*> points;
    int width = 0;
};

TEST_F(AStartTest, FindsTheShortestWayOnSmallGraphs) {
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        std::pair<int, int> start, end;
        const char* path;  // "" when unreachable
    };
    // In "around a wall" the upper way takes 4 steps and the lower one 6, so only one route is the
    // shortest.
    const std::vector<Case> cases = {
        {"straight", {"...."}, {0, 0}, {3, 0}, "0,0 1,0 2,0 3,0"},
        {"around a wall", {"...", ".#.", ".#.", "..."}, {0, 1}, {2, 1}, "0,1 0,0 1,0 2,0 2,1"},
        {"round the end of a wall",
         {".#.", ".#.", "..."},
         {0, 0},
         {2, 0},
         "0,0 0,1 0,2 1,2 2,2 2,1 2,0"},
        {"walled off", {"..#..", "..#.."}, {0, 0}, {4, 1}, ""},
        {"start is the end", {"..."}, {1, 0}, {1, 0}, "1,0"},
    };
    for (const Case& c : cases) {
        Grid(c.rows);
        IPoint* start = At(c.start.first, c.start.second);
        IPoint* end = At(c.end.first, c.end.second);
        AStart::StartAStar(start, end);
        if (*c.path == '\0')
            EXPECT_EQ(end->Parent(), nullptr) << c.name;
        else
            EXPECT_EQ(Path(end), c.path) << c.name;
        for (PointInfo* p : points) Loomkit::ReferencePool::Release(p);
        points.clear();
    }
}

TEST_F(AStartTest, TheSearchLeavesTheGraphLinksAsTheyWere) {
    Grid({"...", "...", "..."});
    std::vector<std::size_t> links;
    for (PointInfo* p : points) links.push_back(p->SurroundPoints.size());
    AStart::StartAStar(At(0, 0), At(2, 2));
    for (std::size_t i = 0; i < points.size(); ++i)
        EXPECT_EQ(points[i]->SurroundPoints.size(), links[i]);
    // A second search over the same graph finds its way as well.
    for (PointInfo* p : points) {
        // Parents and costs of the first search would otherwise carry into the second, and Path
        // could run on past the new start.
        p->Parent(nullptr);
        p->G(0);
        p->H(0);
    }
    AStart::StartAStar(At(2, 2), At(0, 0));
    const std::string path = Path(At(0, 0));
    // Opposite corners of a 3 by 3 grid are 4 steps apart, which makes 5 points and 4 spaces.
    // Several routes tie, so only length and start are checked.
    EXPECT_EQ(std::count(path.begin(), path.end(), ' '), 4) << path;
    EXPECT_EQ(path.substr(0, 3), "2,2") << path;
}

TEST_F(AStartTest, TiesInFGoToThePointThatCameFirst) {
    Grid({"...."});
    std::vector<IPoint*> list(points.begin(), points.end());
    for (IPoint* p : list) {
        p->G(1);
        p->H(2);
    }
    // 0.5 + 2.5 equals the 1 + 2 of the others, so each F is 3 and the order in the list decides.
    // Later 1 + 1.5 = 2.5 makes list[2] the lowest.
    list[3]->G(0.5f);
    list[3]->H(2.5f);
    EXPECT_EQ(AStart::GetMinFPoint(list), list[0]);
    list[2]->H(1.5f);
    EXPECT_EQ(AStart::GetMinFPoint(list), list[2]);
    EXPECT_EQ(AStart::GetMinFPoint({}), nullptr);
}

TEST_F(AStartTest, SetPointAndSetParentKeepTheCostsOfTheWay) {
    Grid({"..."});
    IPoint* a = At(0, 0);
    IPoint* b = At(1, 0);
    IPoint* c = At(2, 0);
    a->G(4);
    // G is the parent's 4 plus the distance 1, and H is the distance 1 on to c. Without a parent G
    // goes back to 0, whatever it was before.
    AStart::SetPoint(b, a, c);
    EXPECT_EQ(b->Parent(), a);
    EXPECT_FLOAT_EQ(b->G(), 5);
    EXPECT_FLOAT_EQ(b->H(), 1);
    EXPECT_FLOAT_EQ(b->F(), 6);
    AStart::SetPoint(a, nullptr, c);
    EXPECT_FLOAT_EQ(a->G(), 0);
    EXPECT_FLOAT_EQ(a->H(), 2);
    // The given 3 is added to b's 5; the distance of 1 between the points plays no part.
    c->SetParent(b, 3);
    EXPECT_EQ(c->Parent(), b);
    EXPECT_FLOAT_EQ(c->G(), 8);

    Loomkit::ReferencePool::Release(points[0]);
    points.erase(points.begin());
    PointInfo* reused = PointInfo::Create({7, 0, 7});
    points.push_back(reused);
    EXPECT_EQ(reused->Parent(), nullptr) << "pooled points come back clean";
    EXPECT_TRUE(reused->SurroundPoints.empty());
    EXPECT_EQ(reused->G(), 0);
}

TEST_F(AStartTest, MissingArgumentsAreRefusedByName) {
    Grid({".."});
    struct Case {
        IPoint* start;
        IPoint* end;
        bool distance;
        const char* message;
    };
    // The case without a distance function comes last, because nothing sets the function again
    // inside the loop.
    for (const Case c : {Case{nullptr, At(1, 0), true, "startPoint is none"},
                         Case{At(0, 0), nullptr, true, "endPoint is none"},
                         Case{At(0, 0), At(1, 0), false, "GetDistanceFun is not set"}}) {
        if (!c.distance) AStart::GetDistanceFun = nullptr;
        try {
            AStart::StartAStar(c.start, c.end);
            ADD_FAILURE() << c.message;
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

}  // namespace
