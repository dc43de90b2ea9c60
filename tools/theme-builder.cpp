// theme-builder: makes the editor's widget theme file from its manifest.
//   theme-builder MANIFEST FONT-FOLDER OUTPUT
// Reads the manifest, draws every piece, renders the fonts from the faces in the font
// folder and writes the container file; on any error it says which manifest line and
// writes nothing.
#include "ResourceWriter.h"
#include "ThemeAssembler.h"
#include "WidgetKinds.h"

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: theme-builder MANIFEST FONT-FOLDER OUTPUT\n");
        return 2;
    }
    ManifestResult manifest = ReadManifest(argv[1]);
    if (!manifest) {
        std::fprintf(stderr, "%s: %s\n", argv[1], manifest.error.c_str());
        return 1;
    }
    AssembledTheme theme = AssembleTheme(manifest.root, argv[2]);
    for (const std::string& error : theme.errors)
        std::fprintf(stderr, "%s: %s\n", argv[1], error.c_str());
    if (!theme.errors.empty())
        return 1;
    vxr::ResourceWriter writer;
    varnaxwidgets::RegisterWidgetWriters(writer);
    std::string error;
    if (!writer.Write(*theme.root) || !writer.Save(argv[3], &error)) {
        std::fprintf(stderr, "cannot write %s: %s\n", argv[3], error.c_str());
        return 1;
    }
    return 0;
}
