// Leaf files: a document as XML text, and documents read back from parsed files.
#pragma once

#include "Element.h"
#include "LeafDocument.h"

#include <cstdint>
#include <memory>
#include <string>

// The file text of a document, its levels in list order.
std::string DocumentText(const LeafDocument& document);

// Writes the document through a temporary file in the same folder, so a failed save never
// destroys the previous file. False on failure, with the reason in error.
bool SaveDocument(const LeafDocument& document, const std::string& path,
                  std::string* error = nullptr);

// Fills the document from a parsed `leaf` element; its previous levels are dropped.
void LoadDocument(LeafDocument& document, const xml::Element& leaf);
// Reads one `stem` element into a level; absent values keep the level's own.
void ReadStem(StemLevel& level, const xml::Element& stem);

struct LeafLoadResult {
    std::unique_ptr<LeafDocument> document; // null when the file could not be read
    std::string error;                      // the parser's message text on failure
};

// A complete document from a leaf file, built before anything else is touched, then the
// random source reseeded from clock (the main object's frame time).
LeafLoadResult OpenDocument(const std::string& path, std::uint32_t clock);
// The same from "new.leaf.xml", the default leaf.
LeafLoadResult NewDocument(std::uint32_t clock);
