// Finds the quoted includes of a C++ source text: `#include "path"` directives with their
// line numbers. Directives inside comments and raw strings do not count; includes in angle
// brackets name system or library headers and are not ours to check.
#pragma once
#include <string>
#include <string_view>
#include <vector>

struct QuotedInclude {
    int line = 0;  // from 1
    std::string path;
};

class IncludeScanner {
public:
    static std::vector<QuotedInclude> Scan(std::string_view text);
};
