// A script of inputs for the running game, one action a line, parsed before the first
// frame. Each line keeps its number in the file and its text, so that a failure can name it.
//
//   key NAME              press and release a key (Up, Down, Left, Right, Escape)
//   hold NAME FRAMES      hold a key down for that many frames
//   click X Y             a tap at a point of the 960 x 540 canvas (origin bottom-left, y up)
//   press NAME            tap the topmost visible, enabled button named or captioned NAME
//   wait FRAMES           let that many frames pass
//   waitfor NAME [FRAMES] wait until such a button or a visible text containing NAME shows
//                         (600 frames at most unless FRAMES says otherwise)
//   expect TEXT [FRAMES]  a visible text contains TEXT, now or within FRAMES frames
//   shot FILE             write the picture on screen as a PNG
//
// Blank lines and lines starting with "#" are skipped. A NAME or TEXT with spaces, or one
// that ends in a number, is written in double quotes.
#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/input/Input.h"

namespace engine {

enum class ScriptAction { Key, Hold, Click, Press, Wait, WaitFor, Expect, Shot };

struct ScriptLine {
    int number = 0;     // in the file, from 1
    std::string text;   // as written, without surrounding blanks
    ScriptAction action = ScriptAction::Wait;
    Key key = Key::Escape;  // key, hold
    std::string name;       // press, waitfor, expect: what to find; shot: the file
    int frames = 0;         // hold, wait, waitfor, expect
    glm::vec2 point{0.0f};  // click
};

class InputScript {
public:
    static constexpr int kWaitForFrames = 600;

    // The script of a text; none, with `error` saying "line N: what is wrong", when a line
    // is malformed.
    static std::optional<InputScript> Parse(std::string_view text, std::string& error);
    // The same for a file; `error` also says when it cannot be read.
    static std::optional<InputScript> Load(const std::filesystem::path& file, std::string& error);

    const std::vector<ScriptLine>& Lines() const { return lines_; }

    // The key names a script may use, as written in a script.
    static std::string KeyNames();

private:
    std::vector<ScriptLine> lines_;
};

}  // namespace engine
