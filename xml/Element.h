// Handle onto a parsed element. Handles are cheap values; each one keeps its whole tree
// alive. The empty handle stands for "no element" and answers every query with nothing, so
// lookups chain without checks. Views returned by the accessors live as long as the tree.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace xml {

class Document;
struct NodeData;

struct ClearSection {
    std::string_view open;
    std::string_view content;
    std::string_view close;
};

struct Attribute {
    std::string_view name;
    std::optional<std::string_view> value; // none for an attribute written without "="
};

class Element {
public:
    enum class Item { Element, Text, Clear };

    Element() = default;
    Element(const Element& other);
    Element(Element&& other) noexcept;
    Element& operator=(Element other) noexcept;
    ~Element();

    // Takes over a tree that has no handle yet (used by the parser).
    static Element Adopt(Document* document, std::uint32_t index);

    bool IsEmpty() const { return node == nullptr; }
    explicit operator bool() const { return node != nullptr; }
    bool operator==(const Element& other) const { return node == other.node; }

    std::string_view GetName() const; // empty for the unnamed root and the empty handle
    bool IsDeclaration() const;
    Element Parent() const;
    // 1-based line of the element's start tag in the parsed text; 0 for the unnamed root and
    // the empty handle. Counts line feeds from the start, so meant for messages, not loops.
    int SourceLine() const;

    int ChildCount() const;
    Element GetChild(int index) const;
    // Names are compared without regard to case.
    Element GetChild(std::string_view name) const;
    // The k-th child of that name, from 0; a negative k gives the last one.
    Element GetChild(std::string_view name, int k) const;
    // Searches from child index *cursor on; a find moves *cursor just past it.
    Element GetChild(std::string_view name, int* cursor) const;

    int TextCount() const;
    std::string_view GetText(int index = 0) const; // empty when out of range

    int AttributeCount() const;
    Attribute GetAttributeAt(int index) const;
    bool HasAttribute(std::string_view name) const;
    // The first attribute of that name (without regard to case); none when absent or valueless.
    std::optional<std::string_view> GetAttribute(std::string_view name) const;

    int ClearCount() const;
    ClearSection GetClear(int index) const;

    // The interleaving of children, texts and clear sections in document order.
    int ItemCount() const;
    Item GetItemKind(int index) const;
    int GetItemIndex(int index) const; // position within the list of that kind

    // Live handles onto this element's tree.
    int UseCount() const;

private:
    Element(Document* document, const NodeData* node);

    Document* document = nullptr;
    const NodeData* node = nullptr;
};

} // namespace xml
