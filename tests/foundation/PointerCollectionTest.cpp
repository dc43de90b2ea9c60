// Slot array: growth, empty slots and the shared walk cursor.
#include "PointerCollection.h"

#include <gtest/gtest.h>

#include <vector>

// Fixes the rules of the slot array: an entry keeps its index, removal leaves a null slot, and Add
// fills the lowest empty slot before the array grows by fifty. Slot looks up by raw index, while
// Get counts occupied slots only. Walks in both directions pass over the gaps, and their position
// lives in the collection itself, so an inner walk disturbs an outer one.
TEST(PointerCollection, FillsLowestEmptySlotAndGrowsByFifty) {
    std::vector<int> v(60);
    PointerCollection<int> c;
    EXPECT_EQ(c.Capacity(), 50);
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(c.Add(&v[i]), i);
    EXPECT_EQ(c.Capacity(), 50);
    EXPECT_EQ(c.Add(&v[50]), 50);
    EXPECT_EQ(c.Capacity(), 100);
    EXPECT_TRUE(c.Remove(&v[3]));
    EXPECT_EQ(c.Slot(3), nullptr);
    // 51 added and one removed.
    EXPECT_EQ(c.Count(), 50);
    EXPECT_EQ(c.Add(&v[51]), 3); // reuses the emptied slot; nothing moves
    EXPECT_EQ(c.Slot(4), &v[4]);
    EXPECT_FALSE(c.Remove(&v[59]));
}

TEST(PointerCollection, NthEntryCountsOccupiedSlots) {
    int a = 1, b = 2, d = 3;
    PointerCollection<int> c;
    c.Add(&a);
    c.Add(&b);
    c.Add(&d);
    c.Remove(&a);
    // The slots now hold null, b and d, so entry 0 is in slot 1.
    EXPECT_EQ(c.Get(0), &b);
    EXPECT_EQ(c.Get(1), &d);
    EXPECT_EQ(c.Get(2), nullptr);
}

TEST(PointerCollection, WalksSkipEmptySlotsInBothDirections) {
    int v[4] = {0, 1, 2, 3};
    PointerCollection<int> c;
    for (int& x : v)
        c.Add(&x);
    c.Remove(&v[1]);
    std::vector<int> forward, backward;
    c.BeginForward();
    while (int* p = c.NextForward())
        forward.push_back(*p);
    c.BeginBackward();
    while (int* p = c.NextBackward())
        backward.push_back(*p);
    EXPECT_EQ(forward, (std::vector<int>{0, 2, 3}));
    EXPECT_EQ(backward, (std::vector<int>{3, 2, 0}));

    PointerCollection<int> empty;
    empty.BeginForward();
    EXPECT_EQ(empty.NextForward(), nullptr);
    empty.BeginBackward();
    EXPECT_EQ(empty.NextBackward(), nullptr);
}

TEST(PointerCollection, NestedWalkMovesTheSharedCursor) {
    int v[3] = {0, 1, 2};
    PointerCollection<int> c;
    for (int& x : v)
        c.Add(&x);
    c.BeginBackward();
    // The outer walk still has 1 and 0 to come; the inner walk below uses them up.
    int* outer = c.NextBackward();
    EXPECT_EQ(*outer, 2);
    c.BeginBackward(); // an inner walk runs to the end
    while (c.NextBackward()) {
    }
    EXPECT_EQ(c.NextBackward(), nullptr); // so the outer one is over too
}
