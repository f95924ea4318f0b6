// Reads the creature descriptions: one line per enemy id,
//   <id> <plan> <main> <sub> <accent> <eye> [boss] [feature...]
// with colours as #rrggbb; '#' at the start of a line is a comment.
#pragma once
#include <string>
#include <vector>

#include "CreatureLook.h"

class CreatureBook {
public:
    // Throws std::runtime_error naming the file and line of a malformed description.
    static std::vector<CreatureLook> Load(const std::string& path);
    static CreatureLook ParseLine(const std::string& line);
    // The body plans the artist knows.
    static const std::vector<std::string>& Plans();
    // A stable hash of an id (FNV-1a), the source of a creature's seed.
    static unsigned IdHash(const std::string& id);
};
