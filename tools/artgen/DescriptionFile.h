// Reads a description file line by line: blank lines and lines starting with '#' are
// skipped, and a fault found in a line is reported with the file and line it stands in.
#pragma once
#include <functional>
#include <string>

class DescriptionFile {
public:
    // Hands each description line to `read`. Throws std::runtime_error when the file cannot
    // be opened, or "<path>:<line>: <fault>" when `read` throws on a line.
    static void ForEachLine(const std::string& path, const std::function<void(const std::string&)>& read);
};
