// The program's version and the texts built from it.
#pragma once

#include <string>

constexpr int VersionMajor = 1;
constexpr int VersionMinor = 2;

// "Frondel v1.2".
std::string WindowTitle();
// The about text under the level list: the version line and where files go, in
// Windows-1252 (the bitmap fonts' encoding).
std::string AboutText();
