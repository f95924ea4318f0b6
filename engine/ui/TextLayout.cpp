// Line wrapping and alignment of texts.
#include "engine/ui/TextLayout.h"

#include <cstddef>
#include <string_view>

#include "engine/ui/Utf8.h"

namespace engine {

namespace {

struct Glyph {
    char32_t cp;
    Color color;
    float advance;
};

// Japanese line-breaking rules: closing punctuation, the prolonged-sound mark and small kana
// never begin a line; an opening bracket begins a phrase, so a line may break before it.
bool NeverStartsLine(char32_t cp) {
    static constexpr std::u32string_view kClosers = U"、。，．・：；？！）」』】〕〉》ー～ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮ";
    return kClosers.find(cp) != std::u32string_view::npos;
}

bool OpensPhrase(char32_t cp) {
    static constexpr std::u32string_view kOpeners = U"（「『【〔〈《";
    return kOpeners.find(cp) != std::u32string_view::npos;
}

// Letters, digits and the signs that go with numbers ("+4", "95%", "3/3"): a run of them is
// one word, which a line does not split unless the word alone fills it.
bool InWord(char32_t cp) {
    if ((cp >= U'0' && cp <= U'9') || (cp >= U'A' && cp <= U'Z') || (cp >= U'a' && cp <= U'z')) return true;
    static constexpr std::u32string_view kSigns = U"%+-./";
    return kSigns.find(cp) != std::u32string_view::npos;
}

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
        // Where the next row would begin when this one must break: after its last space or at
        // its last opening bracket (0: nowhere, the row breaks where it is full).
        std::size_t breakAt = 0;
        for (const auto& run : line) {
            for (char32_t cp : Utf8::Decode(run.text)) {
                const float adv = advance(cp);
                if (wrap && !row.empty() && rowWidth + adv > width + 0.01f && cp != U' ') {
                    std::vector<Glyph> rest;
                    if (breakAt > 0 && breakAt < row.size()) {
                        rest.assign(row.begin() + static_cast<std::ptrdiff_t>(breakAt), row.end());
                        row.resize(breakAt);
                    } else if (InWord(cp) && InWord(row.back().cp)) {
                        // Full inside a word: the word goes on the next row, unless it began the row.
                        std::size_t start = row.size();
                        while (start > 0 && InWord(row[start - 1].cp)) --start;
                        if (start > 0) {
                            rest.assign(row.begin() + static_cast<std::ptrdiff_t>(start), row.end());
                            row.resize(start);
                        }
                    } else {
                        // Full: characters that may not begin a line take the one before along.
                        while (row.size() > 1 && NeverStartsLine(rest.empty() ? cp : rest.front().cp)) {
                            rest.insert(rest.begin(), row.back());
                            row.pop_back();
                        }
                    }
                    rows.push_back(std::move(row));
                    row = std::move(rest);
                    rowWidth = 0.0f;
                    for (const auto& g : row) rowWidth += g.advance;
                    breakAt = 0;
                }
                if (OpensPhrase(cp) && !row.empty()) breakAt = row.size();
                row.push_back({cp, run.color, adv});
                rowWidth += adv;
                if (cp == U' ') breakAt = row.size();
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
