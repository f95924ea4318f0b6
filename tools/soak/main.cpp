// soak: the random player's long run. Without --child it is the supervisor, which starts the
// game's lives as children of this same program (with --child) and kills them.
#include <sys/prctl.h>

#include <csignal>
#include <exception>
#include <iostream>

#include "tools/soak/ChildLife.h"
#include "tools/soak/SoakOptions.h"
#include "tools/soak/Supervisor.h"

int main(int argc, char** argv) {
    std::string error;
    std::optional<SoakOptions> options = SoakOptions::Parse(argc, argv, error);
    if (!options) {
        std::cerr << "soak: " << error << "\n" << SoakOptions::Usage();
        return 2;
    }
    try {
        if (options->child) {
            // A life never outlives its supervisor.
            ::prctl(PR_SET_PDEATHSIG, SIGKILL);
            ChildLife life(options->plan);
            return life.Run();
        }
        Supervisor supervisor(*options);
        return supervisor.Run();
    } catch (const std::exception& e) {
        std::cerr << "soak: " << e.what() << "\n";
        return 1;
    }
}
