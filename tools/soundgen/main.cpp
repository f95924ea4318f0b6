// soundgen: synthesises the game's music and sound effects.
//   soundgen build <source dir> <audio dir>
#include <cstdio>
#include <exception>
#include <string>

#include "SoundBuild.h"

int main(int argc, char** argv) {
    if (argc != 4 || std::string(argv[1]) != "build") {
        std::fprintf(stderr, "usage: soundgen build <source dir> <audio dir>\n");
        return 2;
    }
    try {
        const int n = SoundBuild(argv[2], argv[3]).Run();
        std::printf("soundgen: %d clips synthesised\n", n);
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "soundgen: %s\n", e.what());
        return 1;
    }
}
