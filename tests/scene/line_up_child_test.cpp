/*
 * Checks a waiting line: where its places lie, who moves up when a member leaves, what it
 * announces, and how its point list picks items. MakePoints lays out the points, MakeQueue creates
 * the queue on them and keeps it in the fixture, and Names turns the members into a short string,
 * so an expected order with holes can be written as "B-CD". Queues go back to the reference pool
 * when a test is done with them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "framework/core/base/loomkit_entry.h"
#include "framework/core/events/i_event_manager.h"
#include "framework/core/pool/reference_pool.h"
#include "framework/runtime/entity/entity_child_view.h"
#include "scene/i_can_line_interface.h"
#include "scene/line_up_child.h"
#include "scene/line_up_data.h"
#include "scene/lineup_has_change_event.h"
#include "scene/random_point_component.h"
#include "support/salon_harness.h"

namespace {

using engine::Vector3;
using LineUpType = ConstClassValue::LineUpType;

// A case sets go to false to pin a member to its place; name is what Names prints for it.
struct Member final : ICanLineInterface {
    std::string name;
    bool go = true;
    bool CanGo() const override { return go; }
};

// A point list under a fresh object: the object itself at `first`, children at the others.
RandomPointComponent* MakePoints(const std::vector<Vector3>& places, float yaw = 0.f) {
    engine::GameObject* root = engine::GameObject::Create("Points");
    // The list must hold at least one place, since front() on an empty vector is undefined.
    root->GetTransform()->Position(places.front());
    root->GetTransform()->EulerAngles({0.f, yaw, 0.f});
    for (std::size_t i = 1; i < places.size(); ++i) {
        engine::GameObject* child =
            engine::GameObject::Create("P" + std::to_string(i), root->GetTransform());
        // This is a world position: in the yaw test a child set to x 30 stays at 30, although its
        // parent stands at x 10 and is turned.
        child->GetTransform()->Position(places[i]);
        child->GetTransform()->EulerAngles({0.f, yaw, 0.f});
    }
    return root->AddComponent<RandomPointComponent>();
}

class LineUpChildTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(salon.RunToBattle()); }
    void TearDown() override {
        // Runs before the fixture's members are destroyed, so the queue goes back while the
        // harness still exists. A null pointer means the test made no queue or has already
        // released it.
        if (queue != nullptr) Loomkit::ReferencePool::Release(queue);
    }
    LineUpChild* MakeQueue(RandomPointComponent* points, LineUpType type = LineUpType::WashHair) {
        // The pointer is overwritten without a release, so a test that makes several queues has to
        // release each one before the next call.
        queue = LoomkitRuntime::EntityChildView::Create<LineUpChild>(
            points->GetTransform(), LineUpData::Create(type, points));
        return queue;
    }
    // The queue's members by name, "-" for a hole.
    std::string Names() const {
        std::string out;
        // The downcast holds because these tests put only Member objects and nulls into a queue.
        for (const ICanLineInterface* entry : queue->lineUpList)
            out += entry == nullptr ? "-" : static_cast<const Member*>(entry)->name;
        return out;
    }

    testsupport::SalonHarness salon;
    LineUpChild* queue = nullptr;
};

TEST_F(LineUpChildTest, PlacesFollowThePointsThenContinueBehindTheLastOneFiveApart) {
    RandomPointComponent* points = MakePoints({{0, 0, 0}, {0, 0, -5}, {0, 0, -10}});
    // A seat under the second point.
    engine::GameObject* seat =
        engine::GameObject::Create("Seat", points->GetTransform()->GetChild(0));
    seat->GetTransform()->Position({2.6f, 0.f, -5.f});
    MakeQueue(points);

    struct Case {
        int index;
        bool isSit;
        Vector3 expected;
    };
    // Indices 0 to 2 are real points. Past them each place lies 5 further back: index 3 is -10 - 1
    // * 5 = -15 and index 5 is -10 - 3 * 5 = -25. Asking to sit changes the place only where the
    // point has a seat below it, as index 1 does; elsewhere the standing place comes back.
    const Case cases[] = {
        {0, false, {0, 0, 0}},   {0, true, {0, 0, 0}},      // the list itself: no seat
        {1, false, {0, 0, -5}},  {1, true, {2.6f, 0, -5}},  // its seat
        {2, false, {0, 0, -10}}, {3, false, {0, 0, -15}},   // behind the last point
        {5, false, {0, 0, -25}}, {5, true, {0, 0, -25}},
    };
    for (const Case& c : cases) {
        const TransformStruct place = queue->GetLinePos(c.index, c.isSit);
        // The distance is squared, so 1e-6 allows an error of 0.001.
        EXPECT_LT((place.Position - c.expected).SqrMagnitude(), 1e-6f)
            << "index " << c.index << (c.isSit ? " sitting" : "");
    }
}

TEST_F(LineUpChildTest, PlacesBehindTheLastPointGoAgainstItsForwardAndKeepItsRotation) {
    // The last point faces +x: the line continues towards -x.
    RandomPointComponent* points = MakePoints({{10, 0, 0}, {20, 0, 0}, {30, 0, 0}}, 90.f);
    MakeQueue(points);
    // The last point is index 2 at x 30, so index 5 lies three places behind it: 30 - 3 * 5 = 15.
    const TransformStruct place = queue->GetLinePos(5, false);
    EXPECT_LT((place.Position - Vector3{15, 0, 0}).SqrMagnitude(), 1e-4f);
    EXPECT_NEAR(place.EulerAngles.y, 90.f, 1e-3f);
}

TEST_F(LineUpChildTest, LeavingMovesUpOnlyThoseWhoCanGoAndLeavesHolesUntilRefreshed) {
    struct Case {
        const char* queue;    // members in order, '-' a hole
        const char* blocked;  // members that cannot go
        char leaving;
        const char* expected;
        const char* refreshed;
    };
    // Members move up one place each until the first one that cannot go, or the first hole. With
    // "ABCD", C blocked and A leaving, B takes place 0, C stays at 2 and D stays behind C: "B-CD".
    // In "A-C" the old hole ends the move at once, so C stays although it could go. A free place
    // at the very end is dropped rather than kept as a hole, as "ABC" shows.
    const Case cases[] = {
        {"ABCD", "", 'A', "BCD", "BCD"},
        {"ABCD", "C", 'A', "B-CD", "BCD"},
        {"ABCD", "", 'D', "ABC", "ABC"},
        {"ABCD", "D", 'B', "AC-D", "ACD"},
        {"ABCD", "", 'X', "ABCD", "ABCD"},
        {"A-C", "", 'A', "--C", "C"},
        {"A", "", 'A', "", ""},
        {"AB", "B", 'A', "-B", "B"},
    };
    RandomPointComponent* points = MakePoints({{0, 0, 0}});
    for (const Case& c : cases) {
        MakeQueue(points);
        // Sized once and not grown afterwards, because the queue holds pointers to the elements
        // and a reallocation would move them. Eight is the longest order a case can have.
        std::vector<Member> members(8);
        Member outsider;
        outsider.name = "X";
        const std::string order = c.queue;
        for (std::size_t i = 0; i < order.size(); ++i) {
            if (order[i] == '-') {
                queue->AddLineup(nullptr);
                continue;
            }
            members[i].name = std::string(1, order[i]);
            // An empty blocked string finds nothing, so everyone can go.
            members[i].go = std::string(c.blocked).find(order[i]) == std::string::npos;
            queue->AddLineup(&members[i]);
        }
        // Stays the outsider when no member has the leaving letter, which is how 'X' tests a
        // leaver who was not in line.
        const Member* leaving = &outsider;
        // Elements not used by this case have an empty name and are skipped before name[0] is
        // read.
        for (const Member& m : members)
            if (!m.name.empty() && m.name[0] == c.leaving) leaving = &m;

        queue->LeaveLine(leaving);
        EXPECT_EQ(Names(), c.expected) << c.queue << " without " << c.leaving;
        // The index is -1 both for a member who has just left and for one who was not in the
        // queue.
        EXPECT_EQ(queue->GetLineupIndex(leaving), -1);
        // Refreshing closes the holes that LeaveLine left and moves blocked members too: "AC-D"
        // becomes "ACD" although D cannot go.
        queue->RefreshLine();
        EXPECT_EQ(Names(), c.refreshed) << c.queue << " without " << c.leaving << ", refreshed";
        Loomkit::ReferencePool::Release(queue);
        // Cleared so that TearDown does not release the same queue a second time.
        queue = nullptr;
    }
}

TEST_F(LineUpChildTest, EveryChangeIsAnnouncedWithTheQueuesTypeAndAnEmptyQueueHasNoFront) {
    MakeQueue(MakePoints({{0, 0, 0}}), LineUpType::Pay);
    EXPECT_EQ(queue->GetFirstLine(), nullptr);
    Member a;
    a.name = "A";
    queue->AddLineup(&a);
    EXPECT_EQ(queue->GetFirstLine(), &a);

    std::vector<LineUpType> heard;
    auto* events = Loomkit::LoomkitEntry::GetModule<Loomkit::IEventManager>();
    const auto handler = Loomkit::GameEventHandler::Bind(
        this, [&heard, this](void* sender, Loomkit::GameEventArgs& e) {
            EXPECT_EQ(sender, queue);
            // The cast relies on the handler being subscribed under this event's id alone.
            heard.push_back(static_cast<LineupHasChangeEvent&>(e).Type);
        });
    events->Subscribe(LineupHasChangeEvent::EventId(), handler);
    Member outsider;
    queue->LeaveLine(&outsider);  // not in the queue: still announced
    queue->LeaveLine(&a);
    queue->RefreshLine();
    // Stepped while still subscribed, so an announcement delivered with the next update is heard
    // as well.
    salon.Step();
    // The handler refers to the local heard, so it has to be removed before the test returns.
    events->Unsubscribe(LineupHasChangeEvent::EventId(), handler);
    // One entry each for the outsider, for a and for the refresh. AddLineup ran before the
    // subscription and is not among them.
    EXPECT_EQ(heard, (std::vector<LineUpType>{LineUpType::Pay, LineUpType::Pay, LineUpType::Pay}));
    EXPECT_EQ(queue->LineUpCount(), 0);
}

TEST_F(LineUpChildTest, PointListItemsWithAndWithoutSelfAndLooping) {
    struct Case {
        bool includeSelf, loop;
        int children, index;
        int expected;  // -1 the object itself, -2 none, else the child index
    };
    // With self, index 0 is the object and child n sits at n + 1. Looping then wraps over the
    // children alone: index 4 of 3 children gives (4 - 1) % 3 = 0, the first child and not the
    // object again. Without self, index 4 gives 4 % 3 = 1. With no children a looping list falls
    // back to the object if it is included, otherwise to null.
    const Case cases[] = {
        {true, true, 3, 0, -1},  {true, true, 3, 1, 0},   {true, true, 3, 3, 2},
        {true, true, 3, 4, 0},   {true, true, 0, 5, -1},  {false, true, 3, 0, 0},
        {false, true, 3, 4, 1},  {false, false, 3, 2, 2}, {false, false, 3, 3, -2},
        {true, false, 3, 4, -2}, {false, true, 0, 0, -2},
    };
    for (const Case& c : cases) {
        engine::GameObject* root = engine::GameObject::Create("Points");
        for (int i = 0; i < c.children; ++i)
            engine::GameObject::Create("P" + std::to_string(i), root->GetTransform());
        auto* points = root->AddComponent<RandomPointComponent>();
        points->InCludeSelf = c.includeSelf;
        points->IsLoop = c.loop;
        engine::Transform* expected = c.expected == -1 ? root->GetTransform()
                                      : c.expected == -2
                                          ? nullptr
                                          : root->GetTransform()->GetChild(c.expected);
        EXPECT_EQ(points->Item(c.index), expected)
            << "self " << c.includeSelf << " loop " << c.loop << " children " << c.children
            << " index " << c.index;
        // Looping does not change the count; only the children and an included object add to it.
        EXPECT_EQ(points->Count(), c.children + (c.includeSelf ? 1 : 0));
        engine::Object::DestroyImmediate(root);
    }
}

}  // namespace
