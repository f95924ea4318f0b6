// Checks every source and header of a tree against the layer rules and, when given the
// build's table of targets, that each library links exactly the libraries it includes and
// each program (a test binary, a tool) links at least those it includes.
//
// An include is resolved as the compiler does for quotes: beside the including file, then
// from the tree's root, then from tests/ (the include root of the test support). A folder
// holding a file named ".layercheck-tree" is a tree of its own (the check's test fixture)
// and is left out, as are hidden folders and the build folders at the root ("build*").
#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <vector>

struct Violation {
    std::string file;  // relative to the root; "" for a library's declaration
    int line = 0;
    std::string include;  // "" for a file that is wrong by its place alone
    std::string rule;

    // "file:line: #include "x": rule", "file: rule" or "libraries: rule".
    std::string Text() const;
};

class TreeCheck {
public:
    explicit TreeCheck(std::filesystem::path root) : root_(std::move(root)) {}

    // Reads the targets of the build, one per line:
    //     name|type|path;path...|linked;linked...
    // with CMake's type (a library's ends in "LIBRARY"), paths (folders or single files)
    // relative to the root and the libraries the target links; names that are not in the
    // table (system libraries) are not checked. A file belongs to the target with the
    // longest path that holds it. False with `error` set when the table cannot be read.
    bool ReadLibraries(const std::filesystem::path& table, std::string& error);

    // Every violation, sorted by file and line.
    std::vector<Violation> Run() const;
    int FilesChecked() const { return filesChecked_; }

private:
    struct Library {
        bool isLibrary = true;
        std::vector<std::string> paths;
        std::vector<std::string> links;
    };

    std::string OwnerOf(const std::string& file) const;
    std::string Resolve(const std::filesystem::path& includer, const std::string& include) const;

    std::filesystem::path root_;
    std::map<std::string, Library> libraries_;
    mutable int filesChecked_ = 0;
};
