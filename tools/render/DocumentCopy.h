// Deep copies of a leaf document, so that variants can grow on several threads: growth
// writes to the levels it grows (targets, seeds, the sub-level cursors).
#pragma once

#include "LeafDocument.h"

#include <memory>

// A document with the same levels in the same order, every field, curve and sub-level
// reference copied, that grows exactly as the original does.
std::unique_ptr<LeafDocument> CopyDocument(const LeafDocument& document);
