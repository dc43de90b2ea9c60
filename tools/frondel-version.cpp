// Prints the program's version; the placeholder main job until the renderer exists.
#include <cstdio>

int main() {
    std::printf("Frondel %s\n", FRONDEL_VERSION);
    return 0;
}
