// The tree of a loaded container as indented text or as JSON, for frondel-res list.
#pragma once

#include "ResourceBase.h"

#include <cstdint>
#include <string>

// The name of a kind code ("image", "ButtonBP", ...), or its code in hex.
std::string KindName(std::uint32_t code);

// One line per resource: kind, GUID (or "-"), body size, name when there is one, and a
// word on the contents; children indented below. Entries a link put in show "=> " and the
// link and are not descended; a link whose target is missing leaves "(missing: ...)".
std::string ListText(const vxr::ResourceBase& root);
// The same tree as one JSON object.
std::string ListJson(const vxr::ResourceBase& root);
