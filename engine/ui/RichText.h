// Splits an interface text into lines of coloured runs. Understands "\n" line breaks and
// <color=#RRGGBBAA>...</color> (also #RRGGBB), nested; a tag that does not parse, or a
// closing tag with nothing open, stays in the text as written. With tags off the text is
// only split into lines.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Color.h"

namespace engine {

struct TextRun {
    std::string text;
    Color color;
    bool operator==(const TextRun&) const = default;
};

using TextLine = std::vector<TextRun>;

class RichText {
public:
    static std::vector<TextLine> Parse(std::string_view text, Color baseColor, bool tags = true);
    // The text as the player reads it: tags removed, line breaks kept.
    static std::string Plain(std::string_view text);
    // "#RRGGBBAA" or "#RRGGBB" (hex digits of either case); false for anything else.
    static bool ParseHexColor(std::string_view hex, Color& out);
};

}  // namespace engine
