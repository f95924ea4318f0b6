// What the song and effect files of our note format read alike: the whole file, and each
// line without its comment ("#" starts a comment where it begins a word; inside a word it
// is a sharp, as in "F#4").
#pragma once
#include <string>

class NoteText {
public:
    // Throws std::runtime_error when the file cannot be opened.
    static std::string Read(const std::string& path);
    static std::string WithoutComment(const std::string& line);
};
