// Reading the theme manifest: words and settings per line, nesting by indentation.
#include "ThemeManifest.h"

#include <fstream>
#include <sstream>

namespace {

// One manifest line after splitting; no words means a blank or comment line.
struct LineWords {
    int indent = 0;
    std::vector<std::string> words;
};

// Splits a line into words; false on an unclosed quote.
bool SplitLine(const std::string& line, LineWords& out) {
    std::size_t i = 0;
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t'))
        out.indent += line[i++] == '\t' ? 4 : 1;
    std::string word;
    bool inWord = false, quoted = false;
    for (; i < line.size(); ++i) {
        char c = line[i];
        if (quoted) {
            if (c == '"')
                quoted = false;
            else
                word += c;
        } else if (c == '"') {
            // A quote may open in the middle of a word, so key="a b" stays one word. Setting
            // inWord here makes an empty pair of quotes count as an empty word instead of nothing.
            quoted = inWord = true;
        } else if (c == '#' && !inWord &&
                   (i + 1 == line.size() || line[i + 1] == ' ' || line[i + 1] == '\t')) {
            break;
        } else if (c == ' ' || c == '\t' || c == '\r') {
            if (inWord)
                out.words.push_back(word);
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (inWord)
        out.words.push_back(word);
    return !quoted;
}

// Needs at least one word, which ParseManifest ensures by skipping empty lines first.
ManifestNode NodeOf(const LineWords& line, int number) {
    ManifestNode node;
    node.line = number;
    node.keyword = line.words[0];
    for (std::size_t k = 1; k < line.words.size(); ++k) {
        const std::string& word = line.words[k];
        std::size_t equals = word.find('=');
        // Splits at the first "=", so "a=b=c" sets a to "b=c". A word that starts with "=" has no
        // key and stays a plain word. A repeated key keeps its last value.
        if (equals != std::string::npos && equals > 0)
            node.settings[word.substr(0, equals)] = word.substr(equals + 1);
        else
            node.words.push_back(word);
    }
    return node;
}

} // namespace

std::string ManifestNode::Word(std::size_t i, const std::string& fallback) const {
    return i < words.size() ? words[i] : fallback;
}

// Unlike Setting, this does not mark the key as used.
bool ManifestNode::Has(const std::string& key) const {
    return settings.count(key) != 0;
}

std::optional<std::string> ManifestNode::Setting(const std::string& key) const {
    auto found = settings.find(key);
    if (found == settings.end())
        return std::nullopt;
    used.insert(key);
    return found->second;
}

std::string ManifestNode::Text(const std::string& key, const std::string& fallback) const {
    return Setting(key).value_or(fallback);
}

// The pointers lead into children, so they hold only while that vector is neither changed nor
// destroyed.
std::vector<const ManifestNode*> ManifestNode::ChildrenNamed(const std::string& name) const {
    std::vector<const ManifestNode*> found;
    for (const ManifestNode& child : children)
        if (child.keyword == name)
            found.push_back(&child);
    return found;
}

// Gives the first match; further children with the same keyword are passed over.
const ManifestNode* ManifestNode::Child(const std::string& name) const {
    for (const ManifestNode& child : children)
        if (child.keyword == name)
            return &child;
    return nullptr;
}

void ManifestNode::CollectUnused(std::vector<std::string>& out) const {
    for (const auto& [key, value] : settings)
        if (!used.count(key))
            out.push_back("line " + std::to_string(line) + ": " + keyword + " does not use " +
                          key + "=" + value);
    for (const ManifestNode& child : children)
        child.CollectUnused(out);
}

ManifestResult ParseManifest(const std::string& text) {
    ManifestResult result;
    // The chain of open nodes with their indents; the root has indent -1.
    std::vector<std::pair<ManifestNode*, int>> open = {{&result.root, -1}};
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        LineWords split;
        if (!SplitLine(line, split)) {
            result.error = "line " + std::to_string(number) + ": unclosed quote";
            return result;
        }
        if (split.words.empty())
            continue;
        // Closes the nodes that are as deep as this line or deeper. With indents 0, 2, 4, 2 the
        // fourth line pops 4 and 2 and becomes a child of the first. The root is never popped,
        // since no indent is below 0.
        while (open.back().second >= split.indent)
            open.pop_back();
        ManifestNode* parent = open.back().first;
        parent->children.push_back(NodeOf(split, number));
        open.emplace_back(&parent->children.back(), split.indent);
    }
    return result;
}

// An unreadable file is reported through error, without a line number. An empty file parses to a
// root with no children and no error.
ManifestResult ReadManifest(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        ManifestResult result;
        result.error = "cannot read " + path;
        return result;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return ParseManifest(text.str());
}
