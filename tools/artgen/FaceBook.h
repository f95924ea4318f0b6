// Reads the portrait descriptions: one line per character id,
//   <id> <skin> <hair> <eye> <outfit> <accent> <background> <hairstyle> [feature...]
// with colours as #rrggbb; '#' at the start of a line is a comment.
#pragma once
#include <string>
#include <vector>

#include "FaceLook.h"

class FaceBook {
public:
    // Throws std::runtime_error naming the file and line of a malformed description.
    static std::vector<FaceLook> Load(const std::string& path);
    static FaceLook ParseLine(const std::string& line);
};
