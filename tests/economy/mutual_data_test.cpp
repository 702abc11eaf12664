/*
 * Checks that a set of game objects can show one member while hiding the others, hide them all,
 * and run an action on each.
 */
#include "economy/mutual_data.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/destroy_queue.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "framework/core/pool/reference_pool.h"

namespace {

TEST(MutualDataTest, ShowsExactlyTheChosenObject) {
    auto scene = std::make_unique<engine::Scene>("Mutual");
    engine::GameObject* a = engine::GameObject::Create("a");
    engine::GameObject* b = engine::GameObject::Create("b");
    engine::GameObject* c = engine::GameObject::Create("c");
    MutualData* set = MutualData::Create({a, b, c});

    // The whole set is compared afterwards, since showing b must also switch off a and c.
    set->ShowObj(b);
    EXPECT_EQ((std::vector<bool>{a->ActiveSelf(), b->ActiveSelf(), c->ActiveSelf()}),
              (std::vector<bool>{false, true, false}));
    set->HideAll();
    EXPECT_EQ((std::vector<bool>{a->ActiveSelf(), b->ActiveSelf(), c->ActiveSelf()}),
              (std::vector<bool>{false, false, false}));
    int visited = 0;
    // All three objects are inactive by now, so a count of 3 shows that hidden objects are visited
    // too.
    set->SetAllAction([&](engine::GameObject*) { ++visited; });
    EXPECT_EQ(visited, 3);

    // The set refers to the objects, so it is released while they still exist. The scene goes
    // next, and the destroy queue is emptied last.
    Loomkit::ReferencePool::Release(set);
    scene.reset();
    engine::DestroyQueue::Clear();
}

}  // namespace
