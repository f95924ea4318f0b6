// Reads a description file line by line.
#include "DescriptionFile.h"

#include <fstream>
#include <stdexcept>

// Streams the file and passes on the surviving lines whole, indentation included; the first
// exception ends the read.
void DescriptionFile::ForEachLine(const std::string& path, const std::function<void(const std::string&)>& read) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot open " + path);
    std::string line;
    for (int n = 1; std::getline(in, line); ++n) {
        // '\r' counts as blank so that empty CRLF lines are skipped.
        const auto first = line.find_first_not_of(" \t\r");
        if (first == std::string::npos || line[first] == '#') continue;
        try {
            read(line);
        } catch (const std::exception& e) {
            // n also counts skipped lines.
            throw std::runtime_error(path + ":" + std::to_string(n) + ": " + e.what());
        }
    }
}
