// Where the editor's files go, relative to the working folder: leaves in "save", exports in
// "svg", the parameter curves in "svg/params", joined with the system's separator.
#pragma once

#include <string>

inline constexpr const char* SaveFolder = "save";
inline constexpr const char* ExportFolder = "svg";
inline constexpr const char* ParameterFolder = "svg/params";

// "save/<name>.xml" for a name as typed (Windows-1252 text, no check, no trimming).
std::string LeafFilePath(const std::string& name);
// "svg/<name>.svg".
std::string ExportFilePath(const std::string& name);
// The file system's form of such a path: the typed bytes are Windows-1252, file names UTF-8.
std::string SystemPath(const std::string& path);
