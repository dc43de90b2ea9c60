// Differential checks against libxml2: both readers parse a well-formed document and must give
// the same element names, attributes, texts and clear sections.
#pragma once

#include <string>
#include <vector>

// Every difference found, empty when the readers agree (or libxml2's refusal as the only entry).
std::vector<std::string> LibXmlDifferences(const std::string& document);
