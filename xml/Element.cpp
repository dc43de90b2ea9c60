// Element handle: reference counting and the lookups over a parsed tree.
#include "Element.h"

#include "AsciiText.h"

#include "Document.h"

#include <algorithm>
#include <utility>

namespace xml {

namespace {

// Answers queries on a parsed tree through a counted document pointer and a node pointer. A node
// holds only ranges, so an accessor checks its index against the range's count, adds the range's
// start and reads the document's shared list. Child entries take one step more, as they are
// indices into the node list. Empty handles yield zero counts, which also keeps the name searches
// from touching a null node.
bool InRange(int index, std::uint32_t count) {
    return index >= 0 && static_cast<std::uint32_t>(index) < count;
}

} // namespace

Element::Element(Document* document, const NodeData* node) : document(document), node(node) {
    if (document)
        document->AddRef();
}

Element::Element(const Element& other) : Element(other.document, other.node) {}

// The reference moves along with the pointers, so the count stays unchanged and the source becomes
// an empty handle.
Element::Element(Element&& other) noexcept
    : document(std::exchange(other.document, nullptr)), node(std::exchange(other.node, nullptr)) {}

// The parameter is already a counted copy or a moved handle; after the swap its destructor
// releases the old tree, which also makes self-assignment work.
Element& Element::operator=(Element other) noexcept {
    std::swap(document, other.document);
    std::swap(node, other.node);
    return *this;
}

Element::~Element() {
    if (document)
        document->Release();
}

// A new document counts zero references, so this handle brings it to one. Handles keep the node's
// address, so the node list must not grow afterwards.
Element Element::Adopt(Document* document, std::uint32_t index) {
    return Element(document, &document->nodes[index]);
}

std::string_view Element::GetName() const {
    return node ? node->name : std::string_view();
}

bool Element::IsDeclaration() const {
    return node && node->isDeclaration;
}

int Element::SourceLine() const {
    if (!node || node->name.empty())
        return 0;
    const char* begin = document->source.data();
    // The name is a view into the source text, so its offset locates the tag. With two line feeds
    // before it, the result is 3.
    std::size_t at = static_cast<std::size_t>(node->name.data() - begin);
    if (at > document->source.size())
        return 0;
    return 1 + static_cast<int>(std::count(begin, begin + at, '\n'));
}

Element Element::Parent() const {
    if (!node || node->parent == kNoNode)
        return Element();
    return Element(document, &document->nodes[node->parent]);
}

int Element::ChildCount() const {
    return node ? static_cast<int>(node->children.count) : 0;
}

Element Element::GetChild(int index) const {
    if (!node || !InRange(index, node->children.count))
        return Element();
    std::uint32_t child = document->children[node->children.begin + index];
    return Element(document, &document->nodes[child]);
}

Element Element::GetChild(std::string_view name) const {
    return GetChild(name, 0);
}

Element Element::GetChild(std::string_view name, int k) const {
    int found = -1;
    for (int i = 0; i < ChildCount(); ++i) {
        const NodeData& child = document->nodes[document->children[node->children.begin + i]];
        if (!EqualNoCase(child.name, name))
            continue;
        found = i;
        // With k = 1 and matches at children 0 and 2, the first match lowers k to 0 and the second
        // returns child 2. A negative k skips the countdown, leaving the last match in found.
        if (k >= 0 && k-- == 0)
            return GetChild(i);
    }
    // A k that started at 0 or more never turns negative without returning, so asking for too high
    // a k gives the empty handle, not the last match.
    return (k < 0 && found >= 0) ? GetChild(found) : Element();
}

Element Element::GetChild(std::string_view name, int* cursor) const {
    if (!cursor)
        return GetChild(name);
    // A negative cursor starts at child 0. When nothing matches, the cursor keeps its value.
    for (int i = *cursor < 0 ? 0 : *cursor; i < ChildCount(); ++i) {
        const NodeData& child = document->nodes[document->children[node->children.begin + i]];
        if (EqualNoCase(child.name, name)) {
            *cursor = i + 1;
            return GetChild(i);
        }
    }
    return Element();
}

int Element::TextCount() const {
    return node ? static_cast<int>(node->texts.count) : 0;
}

std::string_view Element::GetText(int index) const {
    if (!node || !InRange(index, node->texts.count))
        return {};
    return document->texts[node->texts.begin + index];
}

int Element::AttributeCount() const {
    return node ? static_cast<int>(node->attributes.count) : 0;
}

Attribute Element::GetAttributeAt(int index) const {
    if (!node || !InRange(index, node->attributes.count))
        return {};
    const AttributeData& a = document->attributes[node->attributes.begin + index];
    // A null data pointer means no value was written, whereas an empty value with a non-null
    // pointer stays a present, empty string.
    return {a.name, a.value.data() ? std::optional<std::string_view>(a.value) : std::nullopt};
}

bool Element::HasAttribute(std::string_view name) const {
    for (int i = 0; i < AttributeCount(); ++i)
        if (EqualNoCase(GetAttributeAt(i).name, name))
            return true;
    return false;
}

std::optional<std::string_view> Element::GetAttribute(std::string_view name) const {
    for (int i = 0; i < AttributeCount(); ++i) {
        Attribute a = GetAttributeAt(i);
        // The first match decides, even when it has no value; HasAttribute tells that case from an
        // absent attribute.
        if (EqualNoCase(a.name, name))
            return a.value;
    }
    return std::nullopt;
}

int Element::ClearCount() const {
    return node ? static_cast<int>(node->clears.count) : 0;
}

ClearSection Element::GetClear(int index) const {
    if (!node || !InRange(index, node->clears.count))
        return {};
    const ClearData& c = document->clears[node->clears.begin + index];
    return {c.open, c.content, c.close};
}

int Element::ItemCount() const {
    return node ? static_cast<int>(node->order.count) : 0;
}

Element::Item Element::GetItemKind(int index) const {
    // An index out of range also reports Element, so only the -1 from GetItemIndex tells the two
    // apart.
    if (!node || !InRange(index, node->order.count))
        return Item::Element;
    // The cast relies on Item and ItemKind listing their values in the same order.
    return static_cast<Item>(document->order[node->order.begin + index].kind);
}

int Element::GetItemIndex(int index) const {
    if (!node || !InRange(index, node->order.count))
        return -1;
    return static_cast<int>(document->order[node->order.begin + index].index);
}

int Element::UseCount() const {
    return document ? document->UseCount() : 0;
}

} // namespace xml
