// Element handles: shared ownership of the tree, the empty handle, and the lookups.
#include "Xml.h"

#include <gtest/gtest.h>

namespace {

// The tests parse small documents and query them through Element handles, which share one
// reference-counted tree. A lookup that finds nothing returns an empty handle, and an empty handle
// answers further queries with empty results, so calls can be chained without checks. The
// fixture's document mixes upper and lower case names, childless elements and texts, so that
// indexes among children, among texts and among items differ.
std::string Str(std::string_view v) {
    return std::string(v);
}

class ElementLookup : public testing::Test {
protected:
    void SetUp() override {
        // Children are stem, Stem, other, STEM and x, at 0 to 4. The items, in document order,
        // also count the two texts, t1 at 4 and t2 at 6.
        xml::ParseResult r = xml::ParseString("<leaf><stem n='0'/><Stem n='1'/><other/>"
                                              "<STEM n='2'/>t1<x/>t2</leaf>");
        ASSERT_EQ(r.error, 0);
        leaf = r.element;
    }
    // Dereferences the attribute unchecked, so a non-empty element passed here must have an "n";
    // `other` and `x` have none.
    static std::string N(const xml::Element& e) {
        return e.IsEmpty() ? "none" : Str(*e.GetAttribute("n"));
    }
    xml::Element leaf;
};

TEST_F(ElementLookup, ByIndex) {
    EXPECT_EQ(leaf.ChildCount(), 5);
    EXPECT_EQ(Str(leaf.GetChild(2).GetName()), "other");
    EXPECT_TRUE(leaf.GetChild(5).IsEmpty());
    EXPECT_TRUE(leaf.GetChild(-1).IsEmpty());
}

TEST_F(ElementLookup, ByNameWithoutRegardToCase) {
    EXPECT_EQ(N(leaf.GetChild("STEM")), "0");
    // Names must match in full: neither a prefix nor a longer name finds "stem".
    EXPECT_TRUE(leaf.GetChild("ste").IsEmpty());
    EXPECT_TRUE(leaf.GetChild("stems").IsEmpty());
}

TEST_F(ElementLookup, ByNameAndCount) {
    EXPECT_EQ(N(leaf.GetChild("stem", 0)), "0");
    EXPECT_EQ(N(leaf.GetChild("stem", 1)), "1");
    EXPECT_EQ(N(leaf.GetChild("stem", 2)), "2");
    EXPECT_EQ(N(leaf.GetChild("stem", 3)), "none");
    // A negative count asks for the last match. The smallest int is tried as well, since it has no
    // positive counterpart.
    EXPECT_EQ(N(leaf.GetChild("stem", -1)), "2");
    EXPECT_EQ(N(leaf.GetChild("stem", -2147483647 - 1)), "2");
    EXPECT_TRUE(leaf.GetChild("nothing", -1).IsEmpty());
}

TEST_F(ElementLookup, ByNameAndCursor) {
    // The cursor is the child index where the search starts, and a hit leaves it one past the
    // match: hits at 0, 1 and 3 leave 1, 2 and 4.
    int cursor = 0;
    std::string seen;
    for (xml::Element e = leaf.GetChild("stem", &cursor); !e.IsEmpty();
         e = leaf.GetChild("stem", &cursor))
        seen += N(e);
    EXPECT_EQ(seen, "012");
    EXPECT_EQ(cursor, 4); // a failed search leaves the cursor where it was
    cursor = 2;
    EXPECT_EQ(N(leaf.GetChild("stem", &cursor)), "2");
    // A negative cursor starts at the first child, and a null one does the same without reporting
    // a position.
    cursor = -5;
    EXPECT_EQ(N(leaf.GetChild("stem", &cursor)), "0");
    EXPECT_EQ(cursor, 1);
    EXPECT_EQ(N(leaf.GetChild("stem", static_cast<int*>(nullptr))), "0");
}

TEST_F(ElementLookup, TextsAndOrder) {
    EXPECT_EQ(leaf.TextCount(), 2);
    EXPECT_EQ(Str(leaf.GetText(0)), "t1");
    EXPECT_EQ(Str(leaf.GetText()), "t1");
    EXPECT_EQ(Str(leaf.GetText(1)), "t2");
    EXPECT_TRUE(leaf.GetText(2).empty());
    EXPECT_EQ(leaf.ItemCount(), 7);
    EXPECT_EQ(leaf.GetItemKind(4), xml::Element::Item::Text);
    // Item 5 is the element x, which is child 4, because t1 stands before it among the items.
    EXPECT_EQ(leaf.GetItemIndex(5), 4);
    EXPECT_EQ(leaf.GetItemIndex(7), -1);
}

TEST(EmptyHandle, AnswersEveryQueryWithNothing) {
    xml::Element none;
    EXPECT_TRUE(none.IsEmpty());
    EXPECT_FALSE(static_cast<bool>(none));
    EXPECT_TRUE(none.GetName().empty());
    EXPECT_EQ(none.ChildCount(), 0);
    EXPECT_EQ(none.TextCount(), 0);
    EXPECT_EQ(none.AttributeCount(), 0);
    EXPECT_EQ(none.ClearCount(), 0);
    EXPECT_EQ(none.ItemCount(), 0);
    EXPECT_FALSE(none.GetAttribute("x").has_value());
    EXPECT_FALSE(none.IsDeclaration());
    EXPECT_EQ(none.UseCount(), 0);
    int cursor = 0;
    EXPECT_TRUE(none.GetChild("a", &cursor).IsEmpty());
    EXPECT_TRUE(none.GetChild("a", -1).IsEmpty());
    // Chained lookups need no checks.
    EXPECT_TRUE(none.GetChild("a").GetChild(3).GetChild("b").Parent().GetText(0).empty());
}

TEST(Handles, AnyHandleKeepsTheWholeTreeAlive) {
    xml::Element deep;
    {
        xml::ParseResult r = xml::ParseString("<leaf><a><b>kept</b></a></leaf>");
        deep = r.element.GetChild("a").GetChild("b");
        // The count covers handles onto the whole tree: r.element and deep. The temporary for "a"
        // is already gone.
        EXPECT_EQ(deep.UseCount(), 2);
    }
    // The result is gone; the grandchild still reaches its text and its ancestors.
    EXPECT_EQ(deep.UseCount(), 1);
    EXPECT_EQ(Str(deep.GetText(0)), "kept");
    EXPECT_EQ(Str(deep.Parent().Parent().GetName()), "leaf");
}

TEST(Handles, CopyMoveAndAssignCountReferences) {
    xml::Element a = xml::ParseString("<leaf/>").element;
    EXPECT_EQ(a.UseCount(), 1);
    xml::Element b = a;
    EXPECT_EQ(a.UseCount(), 2);
    EXPECT_TRUE(a == b);
    // A move passes the reference on, so the count stays at 2 and the source is left empty.
    xml::Element c = std::move(b);
    EXPECT_TRUE(b.IsEmpty());
    EXPECT_EQ(c.UseCount(), 2);
    c = xml::Element();
    EXPECT_EQ(a.UseCount(), 1);
    xml::Element& alias = a;
    // a is the only handle here, so releasing the old tree before taking the new reference would
    // free it.
    a = alias; // self-assignment keeps the tree
    EXPECT_EQ(Str(a.GetName()), "leaf");
    // Replacing the last handle onto a tree frees it (checked by the leak sanitizer).
    a = xml::ParseString("<leaf><x/></leaf>").element;
    EXPECT_EQ(a.ChildCount(), 1);
}

} // namespace
