// Leaf files: a document as XML text, and documents read back from parsed files.
#pragma once

#include "Element.h"
#include "LeafDocument.h"
#include "LeafXml.h"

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

// Leaf files larger than this are refused before any memory is taken for them.
constexpr std::size_t kMaxLeafFileBytes = std::size_t{64} << 20;
// How long a FIFO may stay without a writer (or data) before the read gives up.
constexpr int kFifoWaitMilliseconds = 10000;

struct LeafFileBytes {
    bool ok = false;
    std::string bytes;
    std::string reason; // why the file could not be read, one sentence; empty when not found
};

// The bytes of a leaf file: a path, or "-" for standard input. Pipes, FIFOs and devices are
// read to their end (at most kMaxLeafFileBytes); a FIFO waits for its first byte only so long.
LeafFileBytes ReadLeafFile(const std::string& path,
                           int fifoWaitMilliseconds = kFifoWaitMilliseconds);

// ReadLeafFile then the parse. A file that cannot be read gives the parser's "File not found"
// code, with the reason as an extra line of the message.
xml::LeafXmlResult OpenLeafFile(const std::string& path);

struct LeafLoadResult {
    std::unique_ptr<LeafDocument> document; // null when the file could not be read
    std::string error;                      // the parser's message text on failure
};

// A complete document from a leaf file, built before anything else is touched, then the
// random source reseeded from clock (the main object's frame time).
LeafLoadResult OpenDocument(const std::string& path, std::uint32_t clock);
// The same from "new.leaf.xml", the default leaf.
LeafLoadResult NewDocument(std::uint32_t clock);
