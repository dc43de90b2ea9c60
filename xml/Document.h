// Storage of one parsed tree: every node, text and attribute lives here, so the tree is freed
// in one piece when the last handle onto any of its nodes goes away.
#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace xml {

inline constexpr std::uint32_t kNoNode = 0xFFFFFFFFu;

struct Range {
    std::uint32_t begin = 0;
    std::uint32_t count = 0;
};

struct AttributeData {
    std::string_view name;
    std::string_view value; // a null data pointer: written without "=" and value
};

struct ClearData {
    std::string_view open;    // "<![CDATA[", "<!DOCTYPE", "<!--" or "<PRE>"
    std::string_view content; // verbatim
    std::string_view close;
};

enum class ItemKind : std::uint8_t { Element, Text, Clear };

// One entry of a node's document order; index counts within the node's list of that kind.
struct OrderItem {
    ItemKind kind = ItemKind::Element;
    std::uint32_t index = 0;
};

struct NodeData {
    std::string_view name; // empty for the unnamed root
    std::uint32_t parent = kNoNode;
    bool isDeclaration = false;
    Range children; // into Document::children
    Range texts;
    Range clears;
    Range attributes;
    Range order;
};

class Document {
public:
    void AddRef() { refs.fetch_add(1, std::memory_order_relaxed); }
    void Release() {
        if (refs.fetch_sub(1, std::memory_order_acq_rel) == 1)
            delete this;
    }
    int UseCount() const { return refs.load(std::memory_order_relaxed); }

    std::string source; // the parsed text followed by four zero bytes
    std::vector<NodeData> nodes;
    std::vector<std::uint32_t> children;
    std::vector<std::string_view> texts;
    std::vector<ClearData> clears;
    std::vector<AttributeData> attributes;
    std::vector<OrderItem> order;
    std::deque<std::string> strings; // decoded and merged texts; a deque keeps them in place

private:
    std::atomic<int> refs{0};
};

} // namespace xml
