/*
 * Tests the entity manager without an engine, using a helper that cannot create entities. One
 * table takes ShowEntity through its failures by leaving out one requirement at a time, and a
 * second test checks the pool that comes with a group.
 */
#include "framework/core/entity/entity_manager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "framework/core/base/loomkit_exception.h"
#include "framework/core/pool/object_pool_manager.h"

namespace {

// InstantiateEntity hands the asset back as the instance, so there is nothing to free. The null
// from CreateEntity takes ShowEntity to its last failure in the table.
class NullHelper : public Loomkit::IEntityHelper {
public:
    void* InstantiateEntity(void* asset) override { return asset; }
    Loomkit::IEntity* CreateEntity(void*, Loomkit::IEntityGroup*, const std::any&) override {
        return nullptr;
    }
    void ReleaseEntity(void*) override {}
};

TEST(EntityManagerTest, ContractViolationsNameTheirCause) {
    int asset = 0;
    NullHelper helper;
    struct Case {
        bool setPools;
        bool setHelper;
        std::string group;
        std::string message;
    };
    const Case cases[] = {
        {false, true, "G", "You must set Object pool manager"},
        {true, false, "G", "You must set Entity helper"},
        {true, true, "Missing", "Entity group 'Missing' is not exist."},
        {true, true, "G", "Can not create entity in entity helper."},
    };
    for (const Case& c : cases) {
        // Fresh objects per case keep one setup out of the next. The pools are declared first, so
        // they outlive the manager that points at them.
        Loomkit::ObjectPoolManager freshPools;
        Loomkit::EntityManager manager;
        // The group is added only together with the pools, since its instance pool is made there.
        if (c.setPools) {
            manager.SetObjectPoolManager(&freshPools);
            manager.AddEntityGroup("G", 1, 10, 1);
        }
        if (c.setHelper) manager.SetEntityHelper(&helper);
        try {
            manager.ShowEntity("A", c.group, &asset, {});
            ADD_FAILURE() << "accepted: " << c.message;
        } catch (const Loomkit::LoomkitException& e) { EXPECT_EQ(e.what(), c.message); }
    }
}

TEST(EntityManagerTest, GroupPoolIsNamedForTheGroup) {
    Loomkit::ObjectPoolManager pools;
    Loomkit::EntityManager manager;
    manager.SetObjectPoolManager(&pools);
    EXPECT_TRUE(manager.AddEntityGroup("CustomEntity", 1, 10, 1));
    // A second group of the same name is refused with false, not with an exception.
    EXPECT_FALSE(manager.AddEntityGroup("CustomEntity", 1, 10, 1));
    EXPECT_TRUE(pools.HasObjectPool("Entity Instance Pool (CustomEntity)"));
}

}  // namespace
