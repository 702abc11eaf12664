/*
 * Checks a tree of named data nodes: lookup by path, the names and texts nodes report, and the
 * release of the data they hold. Records made with Create file themselves in the tree at once, and
 * the tree releases them when they are replaced, when a node above them is removed or when
 * everything is cleared. The tests see each release as one call of the record's Clear, counted in
 * g_Cleared.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/core/base/loomkit_exception.h"
#include "framework/core/data/data_node_manager.h"
#include "framework/core/data/data_node_variable.h"
#include "framework/core/fsm/var_int32.h"
#include "framework/core/pool/reference_pool.h"

namespace {

using Loomkit::DataNode;
using Loomkit::DataNodeManager;

int g_Cleared = 0;

class CountedRecord : public Loomkit::DataNodeVariable {
public:
    void Clear() override {
        ++g_Cleared;
        DataNodeVariable::Clear();
    }
};
class OtherRecord final : public Loomkit::DataNodeVariable {};
// Derives from CountedRecord so that the typed child query can be shown to go by exact class.
class DerivedRecord final : public CountedRecord {};

class DataNodeTest : public ::testing::Test {
protected:
    void SetUp() override { g_Cleared = 0; }
    void TearDown() override {
        // The tree gives its records back to the pool first; only then can the pool be emptied of
        // them.
        nodes.Shutdown();
        Loomkit::ReferencePool::ClearAll();
    }
    DataNodeManager nodes;
};

}  // namespace

TEST_F(DataNodeTest, EverySeparatorAddressesTheSameNode) {
    DataNode* node = nodes.GetOrAddNode("a.b");
    // Empty parts between separators are dropped, so "a..b", ".a/b/" and the mixed run in the last
    // path all reduce to a and b.
    for (const char* path : {"a.b", "a/b", "a\\b", "a..b", ".a/b/", "a./\\b"}) {
        EXPECT_EQ(nodes.GetNode(path), node) << path;
    }
    EXPECT_EQ(nodes.Root()->GetChild("a")->ChildCount(), 1);
    EXPECT_EQ(nodes.GetNode("a.c"), nullptr);
    // The first part already fails, although a node b exists under a. A failed lookup gives null,
    // while the empty path below gives the node the search starts from.
    EXPECT_EQ(nodes.GetNode("x.b"), nullptr);
    EXPECT_EQ(nodes.GetNode(""), nodes.Root());
    EXPECT_EQ(nodes.GetNode("b", nodes.GetNode("a")), node);
}

TEST_F(DataNodeTest, FullNamesStartAtTheRoot) {
    EXPECT_EQ(nodes.Root()->FullName(), "<Root>");
    EXPECT_EQ(nodes.GetOrAddNode("isSound")->FullName(), "<Root>.isSound");
    EXPECT_EQ(nodes.GetOrAddNode("a/b")->FullName(), "<Root>.a.b");
    nodes.SetData("a.b", Loomkit::VarInt32::Create(7));
    EXPECT_EQ(nodes.GetNode("a.b")->ToString(), "<Root>.a.b: [int] 7");
    EXPECT_EQ(nodes.GetNode("a")->ToDataString(), "<Null>");
}

TEST_F(DataNodeTest, InvalidChildNamesFail) {
    // A child name is a single path part, so unlike a path it is not split at separators but
    // refused.
    for (const char* name : {"", "a.b", "a/b", "a\\b"}) {
        try {
            nodes.Root()->GetOrAddChild(name);
            FAIL() << name;
        } catch (const Loomkit::LoomkitException& e) {
            EXPECT_STREQ(e.what(), "Name of data node is invalid.");
        }
    }
}

TEST_F(DataNodeTest, ReplacingDataReleasesTheOldObjectOnce) {
    auto* first = CountedRecord::Create<CountedRecord>(nodes, "slot");
    EXPECT_EQ(first->SelfDataNode(), nodes.GetNode("slot"));
    // Setting the object the node already holds must not release it, or the node would keep data
    // that is back in the pool.
    nodes.SetData("slot", first);
    EXPECT_EQ(g_Cleared, 0);
    // Creating a second record at the same path replaces the first, which must not be used from
    // here on.
    auto* second = CountedRecord::Create<CountedRecord>(nodes, "slot");
    EXPECT_EQ(g_Cleared, 1);
    EXPECT_EQ(nodes.GetData<CountedRecord>("slot"), second);
    nodes.SetData("slot", Loomkit::VarInt32::Create(1));
    EXPECT_EQ(g_Cleared, 2);
}

TEST_F(DataNodeTest, RecordsFileThemselvesUnderTheirParent) {
    DataNode* world = nodes.GetOrAddNode("World0");
    // The key is a path below the given parent: it creates the nodes Level and 1, yet the record
    // reports the whole key and World0 as its parent.
    auto* record = Loomkit::DataNodeVariable::Create<OtherRecord>(nodes, "Level.1", world);
    EXPECT_EQ(record->Key(), "Level.1");
    EXPECT_EQ(record->ParentDataNode(), world);
    EXPECT_EQ(record->SelfDataNode()->FullName(), "<Root>.World0.Level.1");
    EXPECT_EQ(&record->Type(), &Loomkit::Type::Of<OtherRecord>());
}

TEST_F(DataNodeTest, TypedChildDataSkipsOtherClasses) {
    DataNode* parent = nodes.GetOrAddNode("p");
    auto* a = CountedRecord::Create<CountedRecord>(nodes, "a", parent);
    CountedRecord::Create<OtherRecord>(nodes, "b", parent);
    CountedRecord::Create<DerivedRecord>(nodes, "c", parent);
    parent->GetOrAddChild("empty");
    auto* d = CountedRecord::Create<CountedRecord>(nodes, "d", parent);

    // The stale null entry shows that the query empties the list before filling it.
    std::vector<CountedRecord*> found{nullptr};
    parent->GetAllChildData(found);
    // c is left out although DerivedRecord is a CountedRecord, as are the unrelated b and the node
    // without data.
    EXPECT_EQ(found, (std::vector<CountedRecord*>{a, d}));
    parent->GetAllChildData<CountedRecord>([d](CountedRecord* r) { return r == d; }, found);
    EXPECT_EQ(found, (std::vector<CountedRecord*>{d}));
}

TEST_F(DataNodeTest, RemovingAndClearingReleaseEverythingBelow) {
    CountedRecord::Create<CountedRecord>(nodes, "a.x");
    CountedRecord::Create<CountedRecord>(nodes, "a.y.z");
    CountedRecord::Create<CountedRecord>(nodes, "b");
    // Releases the record in a.x and the deeper one in a.y.z, so the count reaches 2. Clear later
    // adds the one in b.
    nodes.RemoveNode("a");
    EXPECT_EQ(g_Cleared, 2);
    EXPECT_FALSE(nodes.Root()->HasChild("a"));
    // Removing a path that does not exist does nothing and throws nothing.
    nodes.RemoveNode("missing.path");
    nodes.Clear();
    EXPECT_EQ(g_Cleared, 3);
    EXPECT_EQ(nodes.Root()->ChildCount(), 0);
    EXPECT_EQ(nodes.Root()->FullName(), "<Root>");
}
