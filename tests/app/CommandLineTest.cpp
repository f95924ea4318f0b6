// The game's command line: the options it takes and what it says about wrong ones.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/CommandLine.h"

namespace {

// Parses the arguments after the program's name; returns the error text.
std::string Parse(CommandLine& options, std::vector<std::string> args) {
    // The name must go in before the pointers are collected, since inserting can move the strings.
    // args is a copy owned by this call, so the pointers stay valid until Parse returns.
    args.insert(args.begin(), "torminaz");
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    // Ends the array with a null pointer as main's argv does; the count passed below comes from
    // args and leaves it out.
    argv.push_back(nullptr);
    return options.Parse(static_cast<int>(args.size()), argv.data());
}

}  // namespace

TEST(CommandLine, ReadsEveryOption) {
    CommandLine none;
    // An empty error text means the arguments were accepted, here with no option at all.
    EXPECT_EQ(Parse(none, {}), "");
    EXPECT_FALSE(none.headless || none.help || none.demo || none.verbose);
    EXPECT_TRUE(none.input.empty());
    // Options not given must test false here, while the screenshot case below expects an explicit
    // "--frames 0" to be kept as 0.
    EXPECT_FALSE(none.frames || none.seed);

    CommandLine all;
    // The seed is 2^64 - 1, the largest unsigned 64-bit value, so reading it through a signed or
    // narrower type would fail the check below.
    ASSERT_EQ(Parse(all, {"--headless", "--frames", "600", "--seed", "18446744073709551615", "--data-dir", "/tmp/d",
                          "--settings", "other.json", "--demo", "--input", "title.txt", "--verbose"}),
              "");
    EXPECT_TRUE(all.headless);
    EXPECT_TRUE(all.demo);
    EXPECT_TRUE(all.verbose);
    EXPECT_EQ(all.input, "title.txt");
    EXPECT_EQ(all.frames, 600);
    EXPECT_EQ(all.seed, 18446744073709551615ull);
    EXPECT_EQ(all.dataDir, "/tmp/d");
    EXPECT_EQ(all.settingsFile, "other.json");

    for (const char* help : {"--help", "-h"}) {
        CommandLine options;
        EXPECT_EQ(Parse(options, {help}), "");
        EXPECT_TRUE(options.help);
    }
    // A screenshot is accepted only together with a frame number, and 0 is a valid one.
    CommandLine shot;
    EXPECT_EQ(Parse(shot, {"--screenshot", "frame.png", "--frames", "0"}), "");
    EXPECT_EQ(shot.screenshot, "frame.png");
    EXPECT_EQ(shot.frames, 0);
}

TEST(CommandLine, TheSettingsOptionWinsOverTheEnvironmentWhichWinsOverTheShippedFile) {
    CommandLine plain;
    EXPECT_EQ(plain.SettingsPath(nullptr, "shipped.json"), "shipped.json");
    // An empty environment value counts like an unset one (null) and falls through to the shipped
    // file.
    EXPECT_EQ(plain.SettingsPath("", "shipped.json"), "shipped.json");
    EXPECT_EQ(plain.SettingsPath("env.json", "shipped.json"), "env.json");
    CommandLine named;
    ASSERT_EQ(Parse(named, {"--settings", "mine.json"}), "");
    EXPECT_EQ(named.SettingsPath("env.json", "shipped.json"), "mine.json");
}

TEST(CommandLine, WrongOptionsAreRefusedWithWhatWasWrong) {
    struct Case {
        std::vector<std::string> args;
        std::string error;
    };
    // Each error text is compared whole. "12abc" shows that a leading number is not enough, and
    // the twenty nines exceed 64 bits, so overflow gets the same message as a non-number. An empty
    // folder or script name is reported like a missing one.
    const Case cases[] = {
        {{"--frames"}, "--frames needs a number of frames"},
        {{"--frames", "x"}, "--frames needs a whole number 0 or above, not \"x\""},
        {{"--frames", "-1"}, "--frames needs a whole number 0 or above, not \"-1\""},
        {{"--frames", "12abc"}, "--frames needs a whole number 0 or above, not \"12abc\""},
        {{"--frames", "99999999999999999999"}, "--frames needs a whole number 0 or above, not \"99999999999999999999\""},
        {{"--seed"}, "--seed needs a number"},
        {{"--seed", "-1"}, "--seed needs a whole number 0 or above, not \"-1\""},
        {{"--data-dir"}, "--data-dir needs a folder"},
        {{"--data-dir", ""}, "--data-dir needs a folder"},
        {{"--settings"}, "--settings needs a file"},
        {{"--input"}, "--input needs a script file"},
        {{"--input", ""}, "--input needs a script file"},
        {{"--screenshot", "a.png"}, "--screenshot needs --frames N (the frame to keep)"},
        {{"--screenshot", "a.png", "--frames", "2", "--headless"}, "--screenshot needs the window; leave out --headless"},
        {{"--headless", "--bogus"}, "unknown option \"--bogus\""},
        {{"600"}, "unknown option \"600\""},
    };
    for (const Case& c : cases) {
        // A fresh object for each case keeps options set by an earlier one from changing the
        // result.
        CommandLine options;
        EXPECT_EQ(Parse(options, c.args), c.error) << c.args.front();
    }
}
