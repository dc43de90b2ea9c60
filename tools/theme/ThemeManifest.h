// The theme manifest: a readable text that lists what goes into each position of the theme
// file and how each piece looks. A line is a keyword followed by words and key=value
// settings (a "#" followed by a blank starts a comment, so "#3B7D46" is a word; double
// quotes keep blanks in one word); a line indented deeper than the line above belongs to it.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

class ManifestNode {
public:
    std::string keyword;
    std::vector<std::string> words;
    std::map<std::string, std::string> settings;
    std::vector<ManifestNode> children;
    int line = 0;

    // The i-th word after the keyword, or the fallback.
    std::string Word(std::size_t i, const std::string& fallback = "") const;
    bool Has(const std::string& key) const;
    // A setting's text; reading marks it used.
    std::optional<std::string> Setting(const std::string& key) const;
    std::string Text(const std::string& key, const std::string& fallback) const;
    // Children with that keyword, in order.
    std::vector<const ManifestNode*> ChildrenNamed(const std::string& name) const;
    const ManifestNode* Child(const std::string& name) const;
    // Settings of this node and its subtree that nothing read: misspelt or misplaced keys.
    void CollectUnused(std::vector<std::string>& out) const;

private:
    mutable std::set<std::string> used;
};

struct ManifestResult {
    // The unnamed root: its children are the unindented lines.
    ManifestNode root;
    std::string error; // empty on success; "line N: ..." otherwise
    explicit operator bool() const { return error.empty(); }
};

ManifestResult ParseManifest(const std::string& text);
ManifestResult ReadManifest(const std::string& path);
