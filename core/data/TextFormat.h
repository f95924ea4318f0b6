// Text substitutions of the data tables: "@n" for a line break and numbers put in place of
// their markers.
#pragma once
#include <string>
#include <string_view>

class TextFormat {
public:
    // Every occurrence of what, replaced left to right; an empty what changes nothing.
    static std::string ReplaceAll(std::string text, std::string_view what, std::string_view with);
    // Every "@n" becomes a line feed.
    static std::string LineBreaks(std::string text) { return ReplaceAll(std::move(text), "@n", "\n"); }
};
