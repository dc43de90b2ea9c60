// frondel-icon SIZE OUT.png: the program's icon as a PNG, for the desktop's icon theme
// (the window shows the same picture, painted at start-up).
#include "PngImage.h"
#include "ProgramIcon.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>

int main(int argc, char** argv) {
    int size = argc == 3 ? std::atoi(argv[1]) : 0;
    if (size < 16 || size > 1024) {
        std::fputs("usage: frondel-icon SIZE OUT.png (SIZE from 16 to 1024)\n", stderr);
        return 2;
    }
    ProgramIcon icon(size);
    PngImage picture(size, size);
    for (std::size_t i = 0; i < icon.Pixels().size(); ++i) {
        std::uint32_t argb = icon.Pixels()[i];
        std::uint8_t* p = &picture.rgba[i * 4];
        p[0] = static_cast<std::uint8_t>(argb >> 16);
        p[1] = static_cast<std::uint8_t>(argb >> 8);
        p[2] = static_cast<std::uint8_t>(argb);
        p[3] = static_cast<std::uint8_t>(argb >> 24);
    }
    std::ofstream out(argv[2], std::ios::binary);
    out << EncodePng(picture);
    if (!out.flush()) {
        std::fprintf(stderr, "frondel-icon: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
