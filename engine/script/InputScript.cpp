// Parsing of input scripts.
#include "engine/script/InputScript.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "engine/res/Resources.h"
#include "engine/ui/Canvas.h"

namespace engine {

namespace {

struct KeyName {
    const char* name;
    Key key;
};
// Names are matched without regard to case, so "up" and "UP" both find Key::Up. KeyNames lists
// them in this order and spelling.
constexpr KeyName kKeys[] = {
    {"Up", Key::Up}, {"Down", Key::Down}, {"Left", Key::Left}, {"Right", Key::Right}, {"Escape", Key::Escape}};

struct ActionName {
    const char* name;
    ScriptAction action;
    const char* usage;
};
// The first word of a script line is compared exactly with these names, so "Click" is not an
// action. The usage text is quoted in the error when the words after it do not fit.
constexpr ActionName kActions[] = {
    {"key", ScriptAction::Key, "key NAME"},
    {"hold", ScriptAction::Hold, "hold NAME FRAMES"},
    {"click", ScriptAction::Click, "click X Y"},
    {"press", ScriptAction::Press, "press NAME"},
    {"wait", ScriptAction::Wait, "wait FRAMES"},
    {"waitfor", ScriptAction::WaitFor, "waitfor NAME [FRAMES]"},
    {"expect", ScriptAction::Expect, "expect TEXT [FRAMES]"},
    {"shot", ScriptAction::Shot, "shot FILE"},
};

// std::tolower takes values of unsigned char, so a negative char, as in UTF-8 text, has to be cast
// first. The sizes are compared before std::equal, which reads as many letters from b as a has.
bool SameLetters(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Words split at blanks; a word in double quotes keeps its blanks. False on an open quote.
bool SplitWords(std::string_view line, std::vector<std::string>& words) {
    // press "Start Game" gives the two words press and Start Game. A pair of quotes with nothing
    // between gives an empty word, which Read turns down where a name is needed.
    std::size_t i = 0;
    while (i < line.size()) {
        if (IsBlank(line[i])) {
            ++i;
            continue;
        }
        if (line[i] == '"') {
            const std::size_t close = line.find('"', i + 1);
            if (close == std::string_view::npos) return false;
            words.emplace_back(line.substr(i + 1, close - i - 1));
            // No blank is needed after the closing quote: whatever follows it starts a new word.
            i = close + 1;
            continue;
        }
        // A quote only counts at the start of a word; inside one it is an ordinary letter.
        std::size_t end = i;
        while (end < line.size() && !IsBlank(line[end])) ++end;
        words.emplace_back(line.substr(i, end - i));
        i = end;
    }
    return true;
}

// The whole word must be the number: "12x" fails because parsing stops at the x, before the end. A
// value too large for T fails through the error code.
template <class T>
bool ParseNumber(std::string_view text, T& out) {
    if (text.empty()) return false;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// Lines are cut at the line feed alone, so a file with CR LF endings leaves a carriage return on
// each line, which goes here.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (IsBlank(s.front()) || s.front() == '\r')) s.remove_prefix(1);
    while (!s.empty() && (IsBlank(s.back()) || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// Fills the line from its words; returns what is wrong, or an empty text.
std::string Read(const ActionName& action, const std::vector<std::string>& args, ScriptLine& line) {
    const std::string usage = std::string("expected \"") + action.usage + "\"";
    // Writes line.frames even when the value is then below the least allowed. That does no harm,
    // since Parse drops the whole line on an error.
    auto frames = [&](const std::string& word, int least) -> bool {
        return ParseNumber(word, line.frames) && line.frames >= least;
    };
    auto key = [&](const std::string& word) -> bool {
        for (const KeyName& k : kKeys)
            if (SameLetters(word, k.name)) {
                line.key = k.key;
                return true;
            }
        return false;
    };
    switch (action.action) {
        case ScriptAction::Key:
        case ScriptAction::Hold: {
            // Key and hold share the key lookup; only hold has a second word, so args[1] is read
            // just when the count is 2.
            const std::size_t count = action.action == ScriptAction::Key ? 1 : 2;
            if (args.size() != count) return usage;
            if (!key(args[0])) return "no key is called \"" + args[0] + "\" (" + InputScript::KeyNames() + ")";
            if (count == 2 && !frames(args[1], 1)) return "FRAMES must be a whole number 1 or above, not \"" + args[1] + "\"";
            return "";
        }
        case ScriptAction::Click: {
            if (args.size() != 2) return usage;
            if (!ParseNumber(args[0], line.point.x) || !ParseNumber(args[1], line.point.y))
                return "X and Y must be numbers, not \"" + args[0] + " " + args[1] + "\"";
            // The edges count as on the canvas, so "click 0 0" is accepted.
            if (line.point.x < 0.0f || line.point.x > Canvas::kWidth || line.point.y < 0.0f ||
                line.point.y > Canvas::kHeight)
                return "the point " + args[0] + " " + args[1] + " is off the " + std::to_string(static_cast<int>(Canvas::kWidth)) + " x " +
                       std::to_string(static_cast<int>(Canvas::kHeight)) + " canvas";
            return "";
        }
        case ScriptAction::Press:
        case ScriptAction::Shot:
            // A second word usually means a name with unquoted spaces, hence the hint about
            // quotes.
            if (args.size() != 1 || args[0].empty()) return usage + "; put a name with spaces in double quotes";
            line.name = args[0];
            return "";
        case ScriptAction::Wait:
            if (args.size() != 1) return usage;
            if (!frames(args[0], 0)) return "FRAMES must be a whole number 0 or above, not \"" + args[0] + "\"";
            return "";
        case ScriptAction::WaitFor:
        case ScriptAction::Expect:
            if (args.empty() || args.size() > 2 || args[0].empty())
                return usage + "; put a text with spaces in double quotes";
            line.name = args[0];
            // Set before the optional count is read, which then overwrites it. An expect without a
            // count has 0 frames, so the text must show on the very frame the line is reached.
            line.frames = action.action == ScriptAction::WaitFor ? InputScript::kWaitForFrames : 0;
            // "expect Main Menu" fails here because Menu is no number. "expect Level 3" passes,
            // but looks for Level within 3 frames; the text "Level 3" needs quotes.
            if (args.size() == 2 && !frames(args[1], 0))
                return "FRAMES must be a whole number 0 or above, not \"" + args[1] +
                       "\"; put a text with spaces in double quotes";
            return "";
    }
    return usage;
}

}  // namespace

std::string InputScript::KeyNames() {
    std::string names;
    for (const KeyName& k : kKeys) names += (names.empty() ? "" : ", ") + std::string(k.name);
    return names;
}

// Stops at the first malformed line and returns nothing, so a script is either complete or absent.
// On success the error text is left as it was.
std::optional<InputScript> InputScript::Parse(std::string_view text, std::string& error) {
    // A leading byte-order mark would otherwise become part of the first word, or hide a "#" at
    // the start.
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    InputScript script;
    int number = 0;
    // An empty text passes through once as a blank line and gives a script with no lines. A line
    // feed at the very end does not start another line.
    while (!text.empty() || number == 0) {
        // Counted before blank lines and remarks are skipped, so the number matches the one an
        // editor shows.
        ++number;
        const std::size_t end = text.find('\n');
        const std::string_view raw = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        const std::string_view line = Trim(raw);
        if (line.empty() || line.front() == '#') continue;

        auto fail = [&](const std::string& what) {
            error = "line " + std::to_string(number) + ": " + what;
            return std::nullopt;
        };
        std::vector<std::string> words;
        if (!SplitWords(line, words)) return fail("a double quote is not closed");
        const ActionName* action = nullptr;
        // words[0] exists, because a trimmed line that is not empty gives at least one word.
        for (const ActionName& a : kActions)
            if (words[0] == a.name) action = &a;
        if (!action) {
            std::string known;
            for (const ActionName& a : kActions) known += (known.empty() ? "" : ", ") + std::string(a.name);
            return fail("no action is called \"" + words[0] + "\" (" + known + ")");
        }
        ScriptLine parsed;
        parsed.number = number;
        parsed.text = std::string(line);
        parsed.action = action->action;
        const std::vector<std::string> args(words.begin() + 1, words.end());
        if (std::string wrong = Read(*action, args, parsed); !wrong.empty()) return fail(wrong);
        script.lines_.push_back(std::move(parsed));
    }
    return script;
}

std::optional<InputScript> InputScript::Load(const std::filesystem::path& file, std::string& error) {
    std::error_code ec;
    // Checked first to give a folder its own message. With the error code the check does not
    // throw; if it fails, the read below decides.
    if (std::filesystem::is_directory(file, ec)) {
        error = file.string() + " is a folder, not a script";
        return std::nullopt;
    }
    const std::optional<std::string> text = Resources::ReadFile(file);
    if (!text) {
        error = "cannot read " + file.string();
        return std::nullopt;
    }
    auto script = Parse(*text, error);
    if (!script) error = file.string() + ": " + error;
    return script;
}

}  // namespace engine
