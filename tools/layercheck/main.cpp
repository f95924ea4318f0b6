// layercheck ROOT [--libraries TABLE]
//
// Reads every source and header under ROOT, resolves each quoted include and prints one line
// per include that crosses a layer it must not (file:line, the include, the rule broken).
// With the build's table of libraries it also checks that each library links exactly the
// libraries it includes. Exit code 0 when the tree holds, 1 when it does not, 2 on a bad
// command line or table.
#include <cstdio>
#include <string>

#include "TreeCheck.h"

int main(int argc, char** argv) {
    std::string root, table;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--libraries" && i + 1 < argc) table = argv[++i];
        else if (root.empty() && arg.rfind("--", 0) != 0) root = arg;
        else root.clear(), i = argc;
    }
    if (root.empty()) {
        std::fprintf(stderr, "usage: layercheck ROOT [--libraries TABLE]\n");
        return 2;
    }
    TreeCheck check(root);
    if (std::string error; !table.empty() && !check.ReadLibraries(table, error)) {
        std::fprintf(stderr, "layercheck: %s\n", error.c_str());
        return 2;
    }
    const std::vector<Violation> violations = check.Run();
    for (const Violation& v : violations) std::printf("%s\n", v.Text().c_str());
    if (violations.empty()) {
        std::printf("layercheck: %d files, every include within its layers\n", check.FilesChecked());
        return 0;
    }
    std::printf("layercheck: %zu violations\n", violations.size());
    return 1;
}
