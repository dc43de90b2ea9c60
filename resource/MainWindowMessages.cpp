// The default home of the reader's message boxes: the main object's window. Kept apart from
// ResourceFile.cpp so tools that pass their own do not link the main object and its chains.
#include "ResourceFile.h"

#include "VXNMain.h"

namespace vxr {
namespace {

void ShowOnMainWindow(const std::string& text, const std::string& caption) {
    if (vxn::VXNMain* main = vxn::VXNMain::Instance())
        main->System().ShowMessageBox(text, caption);
}

} // namespace

ResourceFile::ResourceFile() : ResourceFile(ShowOnMainWindow) {}

} // namespace vxr
