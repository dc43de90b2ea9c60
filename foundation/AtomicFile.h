// Writing whole files safely: the text goes to a temporary file in the same folder, which
// then replaces the target in one rename, so a failed write never destroys the old file.
#pragma once

#include <string>
#include <string_view>

// Writes contents to path; on failure returns false, leaves any previous file untouched and,
// when error is given, describes the failure there (the path and the system's reason).
bool WriteFileAtomically(const std::string& path, std::string_view contents,
                         std::string* error = nullptr);
