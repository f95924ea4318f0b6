// artgen: draws the game's pictures.
//   artgen build <source dir> <tables dir> <asset dir>   every picture into the asset folder
//   artgen sheet <columns> <output.png> <input.png>...     a contact sheet of pictures
//   artgen mockup <asset dir> <output.png>                 the pictures laid out as a screen
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "ArtBuild.h"
#include "ContactSheet.h"
#include "ScreenMockup.h"

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    try {
        if (mode == "build" && argc == 5) {
            const int n = ArtBuild(argv[2], argv[3], argv[4]).Run();
            std::printf("artgen: %d pictures drawn\n", n);
            return 0;
        }
        if (mode == "mockup" && argc == 4) {
            ScreenMockup::Make(argv[2], argv[3]);
            return 0;
        }
        if (mode == "sheet" && argc >= 5) {
            ContactSheet::Make(std::vector<std::string>(argv + 4, argv + argc), std::stoi(argv[2]), argv[3]);
            return 0;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "artgen: %s\n", e.what());
        return 1;
    }
    std::fprintf(stderr,
                 "usage: artgen build <source dir> <tables dir> <asset dir>\n"
                 "       artgen sheet <columns> <output.png> <input.png>...\n"
                 "       artgen mockup <asset dir> <output.png>\n");
    return 2;
}
