// Tiles PNG files on a dark backdrop at their own size, to look at a whole set at once.
#pragma once
#include <string>
#include <vector>

class ContactSheet {
public:
    // Throws std::runtime_error when an input cannot be read or the output written.
    static void Make(const std::vector<std::string>& inputs, int columns, const std::string& output);
};
