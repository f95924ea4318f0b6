// Rich-text parsing of colour tags and line breaks.
#include "engine/ui/RichText.h"

namespace engine {

namespace {

// Turns marked-up text into lines of coloured runs in one pass from left to right, using a stack
// of colours whose top paints the text that comes next. Parse hands the value inside an opening
// tag to ParseHexColor, which reads it in pairs of hex digits, and Plain joins the runs from Parse
// back into one string. No state is kept between calls.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

constexpr std::string_view kOpen = "<color=";
constexpr std::string_view kClose = "</color>";

}  // namespace

bool RichText::ParseHexColor(std::string_view hex, Color& out) {
    // One '#' plus three or four digit pairs. Both sizes are odd, so the loop below never reads
    // half a pair.
    if (hex.size() != 7 && hex.size() != 9) return false;
    if (hex[0] != '#') return false;
    // The fourth channel stays at 1 when the text has only six digits.
    float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    // For "#FF8000" i runs from 0 to 2 and gives 1.0, 128/255 (about 0.502) and 0.
    for (std::size_t i = 0; i * 2 + 1 < hex.size(); ++i) {
        const int hi = HexDigit(hex[1 + i * 2]);
        const int lo = HexDigit(hex[2 + i * 2]);
        if (hi < 0 || lo < 0) return false;
        channels[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    out = {channels[0], channels[1], channels[2], channels[3]};
    return true;
}

std::vector<TextLine> RichText::Parse(std::string_view text, Color baseColor, bool tags) {
    std::vector<TextLine> lines(1);
    // The base colour at the bottom is never popped. A line break leaves the stack alone, so an
    // open colour carries on into the next line.
    std::vector<Color> stack{baseColor};

    auto append = [&](std::string_view piece) {
        TextLine& line = lines.back();
        // Pieces of one colour join into one run: "a<b" arrives as "a" and "<b" but ends up as a
        // single run.
        if (!line.empty() && line.back().color == stack.back()) {
            line.back().text += piece;
        } else {
            line.push_back({std::string(piece), stack.back()});
        }
    };

    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c == '\n') {
            lines.emplace_back();
            ++i;
            continue;
        }
        if (tags && c == '<') {
            const std::string_view rest = text.substr(i);
            if (rest.starts_with(kClose) && stack.size() > 1) {
                stack.pop_back();
                i += kClose.size();
                continue;
            }
            if (rest.starts_with(kOpen)) {
                const std::size_t end = rest.find('>');
                Color color;
                if (end != std::string_view::npos &&
                    ParseHexColor(rest.substr(kOpen.size(), end - kOpen.size()), color)) {
                    stack.push_back(color);
                    i += end + 1;
                    continue;
                }
            }
        }
        // Copy up to the next character that could start a tag or a line.
        std::size_t next = text.find_first_of("<\n", i + 1);
        if (next == std::string_view::npos) next = text.size();
        append(text.substr(i, next - i));
        i = next;
    }
    return lines;
}

std::string RichText::Plain(std::string_view text) {
    std::string out;
    // The base colour does not matter here, since only the text of the runs is used.
    const auto lines = Parse(text, Color::White());
    for (std::size_t l = 0; l < lines.size(); ++l) {
        if (l > 0) out += '\n';
        for (const auto& run : lines[l]) out += run.text;
    }
    return out;
}

}  // namespace engine
