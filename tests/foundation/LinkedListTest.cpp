// Ordered list: both chains, the node pool, iterators and removal.
#include "LinkedList.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace {

template <class Iterator> std::vector<int> Walk(Iterator it) {
    std::vector<int> out;
    while (int* v = it.Next())
        out.push_back(*v);
    return out;
}

} // namespace

TEST(LinkedList, KeysOrderTheOrderedChainOnly) {
    int a = 5, b = 1, c = 3;
    LinkedList<int> list;
    list.Add(&a, 5);
    list.Add(&b, 1);
    list.Add(&c, 3);
    EXPECT_EQ(Walk(list.OrderedFirst()), (std::vector<int>{1, 3, 5}));
    EXPECT_EQ(Walk(list.OrderedLast()), (std::vector<int>{5, 3, 1}));
    EXPECT_EQ(Walk(list.First()), (std::vector<int>{5, 1, 3}));
    EXPECT_EQ(Walk(list.Last()), (std::vector<int>{3, 1, 5}));
    EXPECT_EQ(*list.OrderedFirstItem(), 1);
    EXPECT_EQ(*list.OrderedLastItem(), 5);
}

TEST(LinkedList, EqualKeysComeOutInReverseOrderOfAddition) {
    int p = 1, q = 2, r = 3;
    LinkedList<int> list;
    list.Add(&p);
    list.Add(&q);
    list.Add(&r);
    EXPECT_EQ(Walk(list.OrderedFirst()), (std::vector<int>{3, 2, 1}));
    EXPECT_EQ(Walk(list.First()), (std::vector<int>{1, 2, 3}));
}

TEST(LinkedList, PoolAllocatesBatchesOfTenFromTheHighestIndexDown) {
    std::vector<int> values(11);
    LinkedList<int> list;
    EXPECT_EQ(list.BatchCount(), 0);
    auto* n0 = list.Add(&values[0]);
    EXPECT_EQ(list.BatchCount(), 1);
    auto* n1 = list.Add(&values[1]);
    // Handed out from the top of one array of consecutively created nodes.
    EXPECT_EQ(n0->owner, &list);
    EXPECT_NE(n0, n1);
    for (int i = 2; i < 10; ++i)
        list.Add(&values[i]);
    EXPECT_EQ(list.BatchCount(), 1);
    list.Add(&values[10]);
    EXPECT_EQ(list.BatchCount(), 2);
    EXPECT_EQ(list.GetCount(), 11);
}

TEST(LinkedList, RemovingTheOnlyNodeEmptiesBothChains) {
    int a = 1;
    LinkedList<int> list;
    auto* node = list.Add(&a, 2.0f);
    list.Remove(node);
    EXPECT_EQ(list.GetCount(), 0);
    EXPECT_EQ(list.FirstNode(), nullptr);
    EXPECT_EQ(list.LastNode(), nullptr);
    EXPECT_EQ(list.OrderedFirstNode(), nullptr);
    EXPECT_EQ(list.OrderedLastNode(), nullptr);
    EXPECT_EQ(list.OrderedFirstItem(), nullptr);
}

TEST(LinkedList, RemoveFromMiddleAndEndsKeepsBothChainsConsistent) {
    int v[5] = {0, 1, 2, 3, 4};
    LinkedList<int> list;
    LinkedListNode<int>* nodes[5];
    for (int i = 0; i < 5; ++i)
        nodes[i] = list.Add(&v[i], static_cast<float>(4 - i));
    list.Remove(nodes[2]);
    list.Remove(&v[0]);
    list.Remove(nodes[4]);
    EXPECT_EQ(Walk(list.First()), (std::vector<int>{1, 3}));
    EXPECT_EQ(Walk(list.OrderedFirst()), (std::vector<int>{3, 1}));
    EXPECT_EQ(Walk(list.Last()), (std::vector<int>{3, 1}));
    EXPECT_EQ(list.GetCount(), 2);
}

TEST(LinkedList, RemovingAnAbsentOrNullItemChangesNothing) {
    int a = 1, b = 2, stranger = 3;
    LinkedList<int> list;
    list.Add(&a);
    list.Add(&b);
    list.Remove(&stranger);
    list.Remove(static_cast<int*>(nullptr));
    EXPECT_EQ(list.GetCount(), 2);
    EXPECT_EQ(Walk(list.First()), (std::vector<int>{1, 2}));
}

TEST(LinkedList, IteratorFinishesAndResetsToItsStart) {
    int a = 1, b = 2;
    LinkedList<int> list;
    list.Add(&a);
    list.Add(&b);
    auto it = list.First();
    EXPECT_TRUE(it.IsValid());
    EXPECT_EQ(*it.Next(), 1);
    EXPECT_EQ(*it.Get(), 2);
    EXPECT_TRUE(it.IsFinished());
    EXPECT_TRUE(it.Eof());
    EXPECT_EQ(it.Next(), nullptr);
    EXPECT_EQ(it.Next(), nullptr);
    EXPECT_EQ(it.NextNode(), nullptr);
    it.Reset();
    EXPECT_EQ(it.NextNode()->item, &a);
    // Works through the abstract interface too.
    auto ordered = list.OrderedFirst();
    IIterator<int>& abstract = ordered;
    EXPECT_EQ(*abstract.Next(), 2);
}

TEST(LinkedList, IndexLookupsAndFind) {
    int v[3] = {10, 20, 30};
    LinkedList<int> list;
    for (int i = 0; i < 3; ++i)
        list.Add(&v[i], static_cast<float>(-i));
    EXPECT_EQ(list.GetNode(0)->item, &v[0]);
    EXPECT_EQ(list.GetNode(2)->item, &v[2]);
    EXPECT_EQ(list.GetNode(3), nullptr);
    EXPECT_EQ(list.GetNode(-1), nullptr);
    EXPECT_EQ(list.GetOrderedNode(0)->item, &v[2]);
    EXPECT_EQ(list.FindNode(&v[1]), list.GetNode(1));
    EXPECT_EQ(list.FirstNode()->item, &v[0]);
}

TEST(LinkedList, SetOrderMovesOnlyInTheOrderedChain) {
    int v[3] = {0, 1, 2};
    LinkedList<int> list;
    LinkedListNode<int>* nodes[3];
    for (int i = 0; i < 3; ++i)
        nodes[i] = list.Add(&v[i], static_cast<float>(i));
    list.SetOrder(nodes[0], 5.0f);
    EXPECT_EQ(Walk(list.OrderedFirst()), (std::vector<int>{1, 2, 0}));
    // A key equal to an existing one goes before it.
    list.SetOrder(nodes[0], 1.0f);
    EXPECT_EQ(Walk(list.OrderedFirst()), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(Walk(list.First()), (std::vector<int>{0, 1, 2}));
}

TEST(LinkedList, DestroyDeletesOwnedItemsAndClearKeepsThem) {
    LinkedList<int> owning;
    for (int i = 0; i < 25; ++i)
        owning.Add(new int(i));
    owning.Destroy(); // the sanitizer build proves nothing leaks
    EXPECT_EQ(owning.GetCount(), 0);

    int kept = 7;
    LinkedList<int> borrowing;
    borrowing.Add(&kept);
    borrowing.Clear();
    EXPECT_EQ(borrowing.GetCount(), 0);
    EXPECT_EQ(kept, 7);
    borrowing.Add(&kept); // the list is usable after Clear and Destroy
    owning.Add(new int(1));
    owning.Destroy();
}

namespace {

// The ordered chain as the plain rule builds it: each key goes before the first entry whose key
// is not smaller, found by walking from the head.
std::vector<int> OrderByTheRule(const std::vector<float>& keys) {
    std::vector<int> order;
    for (int i = 0; i < static_cast<int>(keys.size()); ++i) {
        auto at = order.begin();
        while (at != order.end() && !(keys[i] <= keys[*at]))
            ++at;
        order.insert(at, i);
    }
    return order;
}

} // namespace

// Appending skips the walk when the key lies above the last one, and a walk may start at a node
// given with the key; the chain must come out as the walk from the head builds it, also where
// those shortcuts must not apply.
TEST(LinkedList, OrderedChainEqualsTheHeadWalkForEveryKeySequence) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const float big = 16777216.0f; // big + 1 == big
    const std::vector<std::vector<float>> cases = {
        {0, 1, 2, 3, 4, 5},          // the path's appends
        {0, 1, 1, 2, 2, 2},          // equal keys: newest first
        {5, 4, 3, 2, 1},             // descending
        {0, 2, 1, 1.5f, 3, 2.5f},    // inserts between appends
        {0, big, big + 1, big + 2},  // keys that no longer grow
        {0, 1, nan, 2, 3, 0.5f, nan, 4},
        {nan, 1, 2},
        {0, inf, 1, inf, -inf, 2},
        {-0.0f, 0.0f, -0.0f, 1},
    };
    for (const auto& keys : cases) {
        std::vector<int> values(keys.size());
        LinkedList<int> list;
        for (std::size_t i = 0; i < keys.size(); ++i) {
            values[i] = static_cast<int>(i);
            list.Add(&values[i], keys[i]);
        }
        std::vector<int> expected = OrderByTheRule(keys);
        EXPECT_EQ(Walk(list.OrderedFirst()), expected) << "keys starting " << keys[0];
        std::vector<int> backward(expected.rbegin(), expected.rend());
        EXPECT_EQ(Walk(list.OrderedLast()), backward);
        // A walk started at any earlier node (used only when its key is below) ends the same.
        for (std::size_t from = 0; from + 1 < keys.size(); ++from) {
            LinkedList<int> hinted;
            std::vector<LinkedListNode<int>*> nodes;
            for (std::size_t i = 0; i < keys.size(); ++i)
                nodes.push_back(hinted.Add(&values[i], keys[i], i > from ? nodes[from] : nullptr));
            EXPECT_EQ(Walk(hinted.OrderedFirst()), expected) << "walks from node " << from;
        }
    }
}

// Nodes of one batch share one allocation: the batch must outlive every node taken from it,
// whatever the order of removal (the sanitizer build catches a use after free or a leak).
TEST(LinkedList, BatchesLiveAsLongAsTheirNodes) {
    std::vector<int> values(35);
    LinkedList<int> list;
    std::vector<LinkedListNode<int>*> nodes;
    for (int i = 0; i < 35; ++i) {
        values[i] = i;
        nodes.push_back(list.Add(&values[i], static_cast<float>(i)));
    }
    EXPECT_EQ(list.BatchCount(), 4);
    for (std::size_t i = 0; i < nodes.size(); i += 2)
        list.Remove(nodes[i]); // every batch keeps some nodes
    for (std::size_t i = 1; i < nodes.size(); i += 2)
        EXPECT_EQ(nodes[i]->owner, &list);
    for (std::size_t i = 1; i < 20; i += 2)
        list.Remove(nodes[i]); // the first two batches are now empty and gone
    EXPECT_EQ(list.GetCount(), 7);
    EXPECT_EQ(Walk(list.OrderedFirst()), (std::vector<int>{21, 23, 25, 27, 29, 31, 33}));
    int more = 99;
    list.Add(&more, 100.0f); // from the fourth batch's spare nodes
    EXPECT_EQ(list.BatchCount(), 4);
    EXPECT_EQ(*list.OrderedLastItem(), 99);
}
