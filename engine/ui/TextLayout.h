// Places the characters of a rich text in its rectangle: wraps lines that are too wide
// (after the last space of the line or before its last opening bracket when there is one,
// else before the character that does not fit, as Japanese text has no spaces - taking the
// characters before along when a closing mark or small kana would begin the next line), then
// aligns the lines. Works in pixels
// with the advances of whichever font the caller measures with.
#pragma once
#include <functional>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/ui/RichText.h"

namespace engine {

struct PlacedGlyph {
    char32_t codePoint = 0;
    float x = 0.0f;    // left edge, from the rectangle's left
    float top = 0.0f;  // top of the line, downwards from the rectangle's top
    Color color;
};

class TextLayout {
public:
    using Advance = std::function<float(char32_t)>;

    static std::vector<PlacedGlyph> Place(const std::vector<TextLine>& lines, float width,
                                          float height, TextAnchor anchor, float lineHeight,
                                          const Advance& advance, bool wrap = true);
};

}  // namespace engine
