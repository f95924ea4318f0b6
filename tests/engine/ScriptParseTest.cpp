// Reading input scripts: what each action takes, and the line number of a malformed line.
#include <gtest/gtest.h>

#include <string>

#include "engine/script/InputScript.h"

using engine::InputScript;
using engine::Key;
using engine::ScriptAction;

TEST(InputScript, ReadsEveryActionWithItsLineNumberSkippingBlanksAndComments) {
    // Mixes what an editor may leave in a file: a byte order mark, both kinds of line end,
    // indentation, and a last line without a line end.
    const std::string text =
        "\xEF\xBB\xBF# a comment\r\n"
        "key up\r\n"
        "\n"
        "   hold Right 3\n"
        "click 480 270.5\n"
        "press bt_start\n"
        "  # indented comment\n"
        "wait 0\n"
        "waitfor TitleScene\n"
        "waitfor \"ロード中\" 30\n"
        "expect 通信中\n"
        "expect \"Floor 1\" 12\n"
        "shot out/title.png";
    std::string error;
    auto script = InputScript::Parse(text, error);
    ASSERT_TRUE(script) << error;
    const auto& l = script->Lines();
    // Thirteen lines less two comments and one blank leave ten actions.
    ASSERT_EQ(l.size(), 10u);

    EXPECT_EQ(l[0].number, 2);
    EXPECT_EQ(l[0].action, ScriptAction::Key);
    EXPECT_EQ(l[0].key, Key::Up);  // key names in any case
    // The kept text has lost the carriage return, as the hold line below has lost its indentation.
    EXPECT_EQ(l[0].text, "key up");

    EXPECT_EQ(l[1].number, 4);
    EXPECT_EQ(l[1].key, Key::Right);
    EXPECT_EQ(l[1].frames, 3);
    EXPECT_EQ(l[1].text, "hold Right 3");

    EXPECT_EQ(l[2].point.x, 480.0f);
    // A float holds 270.5 exactly, so comparing for equality is sound.
    EXPECT_EQ(l[2].point.y, 270.5f);
    EXPECT_EQ(l[3].name, "bt_start");
    EXPECT_EQ(l[4].action, ScriptAction::Wait);
    EXPECT_EQ(l[4].number, 8);

    EXPECT_EQ(l[5].frames, InputScript::kWaitForFrames);  // 600 unless said otherwise
    EXPECT_EQ(l[6].name, "ロード中");
    EXPECT_EQ(l[6].frames, 30);
    EXPECT_EQ(l[7].action, ScriptAction::Expect);
    EXPECT_EQ(l[7].frames, 0);  // expect holds now unless given frames
    EXPECT_EQ(l[8].name, "Floor 1");  // quoted: blanks and a trailing number are the name's
    EXPECT_EQ(l[8].frames, 12);
    EXPECT_EQ(l[9].action, ScriptAction::Shot);
    EXPECT_EQ(l[9].name, "out/title.png");
    EXPECT_EQ(l[9].number, 13);

    // A script without actions is valid and has no lines; it is not reported as an error.
    auto empty = InputScript::Parse("\n# only comments\n\n", error);
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->Lines().empty());
}

TEST(InputScript, AMalformedLineIsRefusedWithItsNumberAndWhatIsWrong) {
    // The error is a fragment that the message must contain, so an entry may give just the part
    // that matters.
    struct Case {
        std::string line;
        std::string error;
    };
    // Action names must match in case, unlike key names, so "Key Up" is refused for its action.
    // The counts differ in their lower limit: hold needs at least 1 frame, while wait accepts 0.
    // Where stray words suggest a name or text with spaces, the message also advises double
    // quotes.
    const Case cases[] = {
        {"pres bt_start", "no action is called \"pres\" (key, hold, click, press, wait, waitfor, expect, shot)"},
        {"Key Up", "no action is called \"Key\""},
        {"key Enter", "no key is called \"Enter\" (Up, Down, Left, Right, Escape)"},
        {"key", "expected \"key NAME\""},
        {"key Up Down", "expected \"key NAME\""},
        {"hold Up", "expected \"hold NAME FRAMES\""},
        {"hold Up 0", "FRAMES must be a whole number 1 or above, not \"0\""},
        {"click 10", "expected \"click X Y\""},
        {"click ten 10", "X and Y must be numbers"},
        {"click 961 10", "the point 961 10 is off the 960 x 540 canvas"},
        {"click 10 -1", "off the 960 x 540 canvas"},
        {"press", "expected \"press NAME\""},
        {"press two words", "expected \"press NAME\"; put a name with spaces in double quotes"},
        {"wait -1", "FRAMES must be a whole number 0 or above, not \"-1\""},
        {"wait 1.5", "FRAMES must be a whole number 0 or above"},
        {"waitfor", "expected \"waitfor NAME [FRAMES]\""},
        {"waitfor Floor one", "FRAMES must be a whole number 0 or above, not \"one\"; put a text with spaces"},
        {"expect a b c", "expected \"expect TEXT [FRAMES]\""},
        {"expect \"open", "a double quote is not closed"},
        {"shot", "expected \"shot FILE\""},
    };
    for (const Case& c : cases) {
        // The bad line comes third, after a comment and a good line.
        std::string error;
        // A good line follows the bad one, so the parser must not let a later success hide the
        // error.
        EXPECT_FALSE(InputScript::Parse("# start\nwait 1\n" + c.line + "\nwait 2\n", error)) << c.line;
        // Searching backwards from position 0 can match only at the very start, so this checks
        // that the message begins with the line number.
        EXPECT_EQ(error.rfind("line 3: ", 0), 0u) << error;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.line << " -> " << error;
    }
}

TEST(InputScript, AFileThatCannotBeReadOrIsAFolderIsRefused) {
    std::string error;
    EXPECT_FALSE(InputScript::Load("/nonexistent/script.txt", error));
    EXPECT_EQ(error, "cannot read /nonexistent/script.txt");
    // A folder exists but holds no script text, so it has a message of its own instead of "cannot
    // read".
    EXPECT_FALSE(InputScript::Load("/tmp", error));
    EXPECT_EQ(error, "/tmp is a folder, not a script");
}
