// Scanning a source text for its quoted includes.
#include "IncludeScanner.h"

#include <cctype>

namespace {

// The path of a directive line that starts in code, or "" when it is no quoted include.
std::string QuotedPath(std::string_view line) {
    // i moves past the directive one part at a time and stops at line.size() at the latest. For `#
    // include "a/b.h" // x` the result is a/b.h.
    std::size_t i = 0;
    auto skipSpace = [&] {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    };
    skipSpace();
    if (i >= line.size() || line[i] != '#') return "";
    ++i;
    skipSpace();
    // substr shortens its count at the end of the line, so a cut-off `#inc` simply compares
    // unequal.
    if (line.substr(i, 7) != "include") return "";
    i += 7;
    skipSpace();
    if (i >= line.size() || line[i] != '"') return "";
    const std::size_t end = line.find('"', i + 1);
    if (end == std::string_view::npos) return "";
    return std::string(line.substr(i + 1, end - i - 1));
}

}  // namespace

std::vector<QuotedInclude> IncludeScanner::Scan(std::string_view text) {
    enum class State { Code, LineComment, BlockComment, String, Char, RawString };
    std::vector<QuotedInclude> out;
    State state = State::Code;
    std::string rawEnd;  // `)delimiter"` that closes the raw string
    int line = 1;
    std::size_t lineStart = 0;
    bool lineStartsInCode = true;
    // The loop runs one position past the text, so a last line without a line break is still
    // examined.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == '\n') {
            // The directive is read from the raw line, and only the state at the line's start
            // decides whether it counts. A line that begins inside a block comment or a raw string
            // is passed over, even if that ends further along.
            if (lineStartsInCode)
                if (std::string path = QuotedPath(text.substr(lineStart, i - lineStart)); !path.empty())
                    out.push_back({line, std::move(path)});
            // A line break ends these three states, so an unclosed quote cannot swallow the
            // following lines. Block comments and raw strings carry on.
            if (state == State::LineComment || state == State::String || state == State::Char) state = State::Code;
            ++line;
            lineStart = i + 1;
            lineStartsInCode = state == State::Code;
            continue;
        }
        const char c = text[i];
        // The zero stands in for the character after the last one, so the two-character tests
        // below need no bounds check.
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        switch (state) {
            case State::Code:
                if (c == '/' && next == '/') state = State::LineComment, ++i;
                else if (c == '/' && next == '*') state = State::BlockComment, ++i;
                else if (c == '"') {
                    // R"delim( ... )delim", also with an encoding prefix (u8R, LR, ...).
                    if (i > 0 && text[i - 1] == 'R' && (i < 2 || !std::isalnum(static_cast<unsigned char>(text[i - 2])) ||
                                                       text[i - 2] == '8' || text[i - 2] == 'u' || text[i - 2] == 'U' ||
                                                       text[i - 2] == 'L')) {
                        // For R"x(a)x" the open bracket is found after x, and rawEnd becomes )x"
                        // so that a plain quote or bracket in the content does not close the
                        // string.
                        const std::size_t open = text.find('(', i + 1);
                        // Without an open bracket the raw string has no start, so the scan stops
                        // and returns the includes found so far.
                        if (open == std::string_view::npos) return out;
                        rawEnd.assign(1, ')');
                        rawEnd.append(text.substr(i + 1, open - i - 1));
                        rawEnd += '"';
                        state = State::RawString;
                        // Line breaks inside the delimiter cannot occur; continue after '('.
                        i = open;
                    } else {
                        state = State::String;
                    }
                } else if (c == '\'' && !(i > 0 && std::isalnum(static_cast<unsigned char>(text[i - 1])))) {
                    state = State::Char;  // not a digit separator (1'000) nor a prefixed literal
                }
                break;
            case State::LineComment: break;
            case State::BlockComment:
                if (c == '*' && next == '/') state = State::Code, ++i;
                break;
            case State::String:
                // Skipping the escaped character keeps \" from closing the string. A line break
                // after the backslash is left for the branch at the top, which keeps the line
                // count right.
                if (c == '\\' && next != '\n') ++i;
                else if (c == '"') state = State::Code;
                break;
            case State::Char:
                if (c == '\\' && next != '\n') ++i;
                else if (c == '\'') state = State::Code;
                break;
            case State::RawString:
                if (text.substr(i, rawEnd.size()) == rawEnd) {
                    // Stops on the closing quote itself, and the loop's own step then moves past
                    // it. Landing earlier would let that quote open a new string.
                    i += rawEnd.size() - 1;
                    state = State::Code;
                }
                break;
        }
    }
    return out;
}
