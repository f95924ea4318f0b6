// Line wrapping and alignment of texts.
#include "engine/ui/TextLayout.h"

#include "engine/ui/Utf8.h"

namespace engine {

namespace {

struct Glyph {
    char32_t cp;
    Color color;
    float advance;
};

int Column(TextAnchor a) { return static_cast<int>(a) % 3; }
int Row(TextAnchor a) { return static_cast<int>(a) / 3; }

}  // namespace

std::vector<PlacedGlyph> TextLayout::Place(const std::vector<TextLine>& lines, float width,
                                           float height, TextAnchor anchor, float lineHeight,
                                           const Advance& advance, bool wrap) {
    std::vector<std::vector<Glyph>> rows;
    for (const auto& line : lines) {
        std::vector<Glyph> row;
        float rowWidth = 0.0f;
        int lastSpace = -1;
        for (const auto& run : line) {
            for (char32_t cp : Utf8::Decode(run.text)) {
                const float adv = advance(cp);
                if (wrap && !row.empty() && rowWidth + adv > width + 0.01f && cp != U' ') {
                    std::vector<Glyph> rest;
                    if (lastSpace >= 0 && lastSpace + 1 < static_cast<int>(row.size())) {
                        rest.assign(row.begin() + lastSpace + 1, row.end());
                        row.resize(static_cast<std::size_t>(lastSpace) + 1);
                    }
                    rows.push_back(std::move(row));
                    row = std::move(rest);
                    rowWidth = 0.0f;
                    for (const auto& g : row) rowWidth += g.advance;
                    lastSpace = -1;
                }
                if (cp == U' ') lastSpace = static_cast<int>(row.size());
                row.push_back({cp, run.color, adv});
                rowWidth += adv;
            }
        }
        rows.push_back(std::move(row));
    }

    const float total = lineHeight * static_cast<float>(rows.size());
    float top = 0.0f;
    if (Row(anchor) == 1) top = (height - total) * 0.5f;
    if (Row(anchor) == 2) top = height - total;

    std::vector<PlacedGlyph> out;
    for (const auto& row : rows) {
        float rowWidth = 0.0f;
        for (const auto& g : row) rowWidth += g.advance;
        float x = 0.0f;
        if (Column(anchor) == 1) x = (width - rowWidth) * 0.5f;
        if (Column(anchor) == 2) x = width - rowWidth;
        for (const auto& g : row) {
            out.push_back({g.cp, x, top, g.color});
            x += g.advance;
        }
        top += lineHeight;
    }
    return out;
}

}  // namespace engine
