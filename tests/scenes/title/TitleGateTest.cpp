// The version gate and the information fetch against a real HTTP server: each row's answers
// lead to the title's state, the panel's text and its button's caption, without a frame
// that waits for the network.
#include <gtest/gtest.h>

#include "TitleTestServer.h"
#include "TitleTestWorld.h"
#include "engine/ui/Text.h"
#include "scenes/title/InfoFetchRoutine.h"
#include "scenes/title/VersionCheckRoutine.h"
#include "scenes/title/VersionGate.h"

namespace {

using Answer = TitleTestServer::Answer;
// In seconds and kept short, because several rows run into it five times in a row.
constexpr float kTimeout = 0.25f;
constexpr int kLate = 600;  // ms, beyond the time-out
const std::string kNews = "お知らせ\n新しいダンジョンが見つかりました。";

// A plain good answer: status 200, no delay, and the body sent in one go. The third field is the
// delay in milliseconds, the fourth makes the body drip.
Answer Ok(std::string body) { return Answer{200, std::move(body), 0, false}; }
Answer Status(int status) { return Answer{status, "error page", 0, false}; }

// One run of the gate: what the server answers on each address, and what the title must show
// afterwards. The request counts tell retries apart from a single try.
struct Row {
    const char* what;
    const char* appVersion;
    std::vector<Answer> version;
    std::vector<Answer> info;
    TitleState state;
    std::string text;
    const char* caption;
    int versionRequests;
    int infoRequests;
};

std::string TenMegabytes() {
    std::string s;
    // 10u << 20 is 10,485,760 bytes. Each round adds five characters of 3 bytes, so the text ends
    // at the first multiple of 15 that reaches this size.
    s.reserve(10u << 20);
    while (s.size() < (10u << 20)) s += "ダンジョン";  // 3 bytes a character: the cut falls inside one
    return s;
}

}  // namespace

TEST(TitleGate, AnswersOfTheServerLeadToTheStateTextAndCaption) {
    // Used for both the server's answer and the expected text. The expectation rounds the byte
    // limit down to whole 3-byte characters: a limit of 100, say, would leave 99 bytes.
    const std::string big = TenMegabytes();
    const std::string markup = "<color=#FF0000FF>重要</color>なお知らせ<b>です</b>";
    const std::string fail = VersionCheckRoutine::kFailText;
    const std::string infoFail = InfoFetchRoutine::kFailText;
    // A request that fails is tried five times in all. A row with one answer and five requests
    // counts on the server repeating that answer. The information is asked for only after a
    // version that lets the app pass, hence the 0 in rows that fail or need an update. Versions
    // compare number by number, so 1.10 is above 1.9.
    const std::vector<Row> rows = {
        {"current app, information shown", "1.2", {Ok("1.2")}, {Ok(kNews)}, TitleState::INFO, kNews, "OK", 1, 1},
        {"older app", "1.1", {Ok(" 1.2\r\n")}, {Ok(kNews)}, TitleState::NEEDUPDATE, VersionGate::UpdateText("1.2"),
         "ストアにGO", 1, 0},
        {"five time-outs", "1.2", {Answer{200, "1.2", kLate, false}}, {Ok(kNews)}, TitleState::CHECKFAIL, fail, "OK", 5, 0},
        {"four failures, then an answer", "1.2",
         {Status(500), Answer{200, "1.2", kLate, false}, Ok(""), Ok("x"), Ok("1.0")}, {Ok(kNews)}, TitleState::INFO,
         kNews, "OK", 5, 1},
        {"an empty body", "1.2", {Ok("")}, {Ok(kNews)}, TitleState::CHECKFAIL, fail, "OK", 5, 0},
        {"1.10 is above 1.9", "1.9", {Ok("1.10")}, {Ok(kNews)}, TitleState::NEEDUPDATE, VersionGate::UpdateText("1.10"),
         "ストアにGO", 1, 0},
        {"1.9 is below 1.10", "1.10", {Ok("1.9")}, {Ok(kNews)}, TitleState::INFO, kNews, "OK", 1, 1},
        {"a body that is no number", "1.2", {Ok("バージョン1.2")}, {Ok(kNews)}, TitleState::CHECKFAIL, fail, "OK", 5, 0},
        {"a 10 MB information body", "1.2", {Ok("1.2")}, {Ok(big)}, TitleState::INFO,
         big.substr(0, VersionGate::kMaxInfoBytes / 3 * 3), "OK", 1, 1},
        {"a version dripping a byte a second", "1.2", {Answer{200, "1.2", 0, true}}, {Ok(kNews)}, TitleState::CHECKFAIL,
         fail, "OK", 5, 0},
        {"information dripping", "1.2", {Ok("1.2")}, {Answer{200, kNews, 0, true}}, TitleState::CHECKFAIL, infoFail, "OK",
         1, 5},
        {"a 404 on the version", "1.2", {Status(404)}, {Ok(kNews)}, TitleState::CHECKFAIL, fail, "OK", 5, 0},
        {"a 500 on the information", "1.2", {Ok("1.2")}, {Status(500)}, TitleState::CHECKFAIL, infoFail, "OK", 1, 5},
        {"an empty information body", "1.2", {Ok("1.2")}, {Ok("")}, TitleState::INFO, "", "OK", 1, 1},
        {"markup shown as it is written", "1.2", {Ok("1.2")}, {Ok(markup)}, TitleState::INFO, markup, "OK", 1, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // A new server for each row, so the request counts start at zero. It is declared before
        // the world because the address functions below refer to it, and so it also outlives the
        // world.
        TitleTestServer server;
        ASSERT_TRUE(server.Ready());
        server.Play("/version", row.version);
        server.Play("/info", row.info);
        TitleSceneManager::Requests requests;
        requests.versionAddress = [&] { return std::optional<std::string>(server.Url("/version")); };
        requests.infoAddress = [&] { return std::optional<std::string>(server.Url("/info")); };
        requests.timeoutSeconds = kTimeout;
        // The app's own version comes from the settings, which lets each row choose it.
        TitleTestWorld world(requests, {{"version", row.appVersion}});
        ASSERT_NE(world.Open(), nullptr);
        // Checked right after opening, before a frame has been run for an answer: the panel
        // already tells that the game is connecting, and there is no button to press yet.
        EXPECT_EQ(world.InfoText(), "通信中");
        EXPECT_FALSE(world.InfoButtonShown());

        ASSERT_TRUE(world.GateDone()) << "state " << StateName(world.manager->state);
        EXPECT_EQ(world.manager->state, row.state);
        EXPECT_EQ(world.InfoText(), row.text);
        EXPECT_EQ(world.InfoCaption(), row.caption);
        // The counts catch what the final state cannot, such as a retry after a good answer or an
        // information request after a failed version check.
        EXPECT_EQ(server.Requests("/version"), row.versionRequests);
        EXPECT_EQ(server.Requests("/info"), row.infoRequests);
        // If markup were interpreted, the tags would be missing from the plain text; the row with
        // the colour tag depends on this check.
        EXPECT_EQ(world.driver.Get<engine::Text>("Canvas/sheet_info/text_info")->PlainText(), row.text)
            << "no tags are interpreted";
        EXPECT_FALSE(world.Pressable("Canvas/bt_start"));
        // A request that held a frame up would cost the time-out (250 ms) at least; the bound
        // leaves room for a loaded machine (the suite runs in parallel) without hiding that.
        EXPECT_LT(world.longestFrame, kTimeout * 1000.0f / 2) << "a frame waited for the network";
    }
}
