// An interface text: UTF-8 (Japanese and ASCII), a size in canvas units, a colour,
// alignment in its rectangle, "\n" line breaks and, unless switched off, colour tags
// <color=#RRGGBBAA>...</color>. Lines too wide for the rectangle wrap.
#pragma once
#include <string>

#include "engine/render/DrawList.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Text : public Graphic {
public:
    Text() = default;
    explicit Text(std::string t, float size = 24.0f) : text(std::move(t)), fontSize(size) {}

    std::string text;
    float fontSize = 24.0f;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool richText = true;
    float lineSpacing = 1.0f;

    // The text as the player reads it (tags removed when they are interpreted).
    std::string PlainText() const;
};

}  // namespace engine
