// A second, deliberately plain XML reader: walks the text byte by byte in the most literal way
// and builds a simple owning tree, so the differential test can catch misreadings in the
// product's parser.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace refxml {

struct Attr {
    std::string name;
    std::optional<std::string> value;
};

struct Clear {
    std::string open;
    std::string content;
    std::string close;
};

enum class Kind { Element, Text, Clear };

struct Node {
    bool named = false; // false only for the unnamed root
    std::string name;
    bool declaration = false;
    Node* parent = nullptr;
    std::vector<Attr> attributes;
    std::vector<std::string> texts;
    std::vector<Clear> clears;
    std::vector<std::unique_ptr<Node>> children;
    std::vector<std::pair<Kind, int>> order; // kind and index within that kind's list
};

struct Result {
    int error = 0;
    int line = 0;
    int column = 0;
    std::unique_ptr<Node> root; // the whole tree built, kept even when the result is empty
    const Node* element = nullptr;
};

// Bytes a character takes by its first byte, for encodings 1 to 6 (anything else: one byte).
int CharLength(int encoding, unsigned char lead);

// Parses up to the first zero byte of text with the given current encoding and the first
// tag "leaf".
Result Parse(const std::string& text, int encoding);

} // namespace refxml
