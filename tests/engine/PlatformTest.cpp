/*
 * Checks settings, the data folder, opening web addresses, loading shared libraries and HTTP
 * requests. Settings, environment variables, the log sink and the launcher are shared by the whole
 * process, so tests that replace them put them back for the tests that follow. The HTTP tests run
 * a small server on its own thread while the test thread drives the request by polling. A server
 * must therefore be listening before its address is polled.
 */
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/HttpGet.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Settings.h"
#include "engine/platform/SharedLibrary.h"
#include "engine/platform/UrlOpener.h"

using engine::Platform;
using engine::Settings;

namespace {
// Sets an environment variable for one scope.
class ScopedEnv {
public:
    // A null value removes the variable for the scope. The old value is copied because setenv may
    // invalidate the pointer getenv returned.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ~ScopedEnv() { old_.empty() ? unsetenv(name_) : setenv(name_, old_.c_str(), 1); }

private:
    // Only the pointer is kept, so the name must outlive the scope; the tests pass literals.
    const char* name_;
    std::string old_;
};

class PlatformSettings : public ::testing::Test {
protected:
    void SetUp() override { saved = Settings::Current(); }
    // Resets the data folder as well as the settings, since an override left by one test would
    // hide the environment variables from another.
    void TearDown() override {
        Settings::Current() = saved;
        Platform::SetPersistentDataPath({});
    }
    Settings saved;
};
}  // namespace

TEST_F(PlatformSettings, PlatformVersionAndCompanyComeFromTheSettings) {
    ASSERT_TRUE(Settings::Current().LoadText(R"({"companyName":"Qev","version":"1.0","platform":"android"})"));
    EXPECT_EQ(Platform::Running(), engine::PlatformKind::Android);
    EXPECT_EQ(Platform::Version(), "1.0");
    EXPECT_EQ(Platform::CompanyName(), "Qev");
    Settings::Current().Set("platform", "desktop");
    EXPECT_FALSE(Platform::IsAndroid());
    Settings::Current().Set("platform", "");
    // An empty platform does not count as Android, even though the loaded text had named it.
    EXPECT_FALSE(Platform::IsAndroid());
}

TEST_F(PlatformSettings, AFileThatIsNoObjectOfTextsIsRefusedAndTheSettingsStay) {
    ASSERT_TRUE(Settings::Current().LoadText(R"({"companyName":"Qev","volume":3,"debug":true})", "good"));
    EXPECT_EQ(Settings::Current().Get("volume"), "3");  // numbers and flags keep their JSON text
    EXPECT_EQ(Settings::Current().Get("debug"), "true");
    std::vector<std::string> errors;
    auto old = engine::Log::SetSink([&](engine::LogLevel, std::string_view m) { errors.emplace_back(m); });
    // The last two texts are valid JSON but not objects, and they are refused like the empty and
    // the truncated one.
    for (const char* bad : {"", "{\"companyName\":", "[\"Qev\"]", "\"Qev\""})
        EXPECT_FALSE(Settings::Current().LoadText(bad, "bad")) << bad;
    EXPECT_FALSE(Settings::Current().LoadFile("/nonexistent/settings.json"));
    engine::Log::SetSink(old);
    // Four bad texts and one missing file log one error each.
    EXPECT_EQ(errors.size(), 5u);
    EXPECT_EQ(errors.back(), "settings: cannot open /nonexistent/settings.json");
    EXPECT_EQ(Platform::CompanyName(), "Qev");
    // A refused load changes neither the values nor the recorded source.
    EXPECT_EQ(Settings::Current().SourcePath(), "good");
}

TEST_F(PlatformSettings, DataFolderFollowsXdgThenHomeUnlessOverridden) {
    Settings::Current().Set("companyName", "Qev");
    {
        ScopedEnv xdg("XDG_DATA_HOME", "/xdg/data");
        ScopedEnv home("HOME", "/home/p");
        // With both variables set, XDG_DATA_HOME wins and the company name becomes the folder
        // below it.
        EXPECT_EQ(Platform::PersistentDataPath(), "/xdg/data/Qev");
    }
    {
        ScopedEnv xdg("XDG_DATA_HOME", nullptr);
        ScopedEnv home("HOME", "/home/p");
        EXPECT_EQ(Platform::PersistentDataPath(), "/home/p/.local/share/Qev");
        Settings::Current().Set("companyName", "../evil");
        // The slash in the company name becomes an underscore, so the name stays a single folder;
        // kept as it was, it would lead out of the share folder.
        EXPECT_EQ(Platform::PersistentDataPath(), "/home/p/.local/share/.._evil");
    }
    Platform::SetPersistentDataPath("/tmp/elsewhere");
    EXPECT_EQ(Platform::PersistentDataPath(), "/tmp/elsewhere");
}

TEST(UrlOpener, OpensOnlyWebAddressesWithAnArgumentVector) {
    std::vector<std::vector<std::string>> launched;
    // Records the argument vector instead of starting a program, and reports success so that Open
    // can return true.
    auto old = engine::UrlOpener::SetLauncher([&](const std::vector<std::string>& argv) {
        launched.push_back(argv);
        return true;
    });
    auto oldSink = engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
    const std::string share = "https://twitter.com/intent/tweet?text=a%0ab;rm%20-rf";
    EXPECT_TRUE(engine::UrlOpener::Open(share));
    // The scheme is matched without regard to case.
    EXPECT_TRUE(engine::UrlOpener::Open("HTTP://example.com/"));
    // Covers other schemes, a missing host, a space or newline inside the address, a leading dash
    // that a program could read as an option, and empty text.
    for (const char* bad : {"file:///etc/passwd", "javascript:alert(1)", "https://", "https://a b", "-e http://x",
                            "http://x\n--help", ""})
        EXPECT_FALSE(engine::UrlOpener::Open(bad)) << bad;
    engine::Log::SetSink(oldSink);
    engine::UrlOpener::SetLauncher(old);
    ASSERT_EQ(launched.size(), 2u);
    // The address arrives unchanged as one argument, so its semicolon and escapes are not split or
    // interpreted on the way.
    EXPECT_EQ(launched[0], (std::vector<std::string>{"xdg-open", share}));
}

TEST(UrlOpener, PercentEncodesEveryByteButTheUnreservedOnes) {
    EXPECT_EQ(engine::UrlOpener::PercentEncode("Az09-_.~"), "Az09-_.~");
    EXPECT_EQ(engine::UrlOpener::PercentEncode("a b&c=d/#%+"), "a%20b%26c%3Dd%2F%23%25%2B");
    // Text outside ASCII is encoded byte by byte: each of these characters is three UTF-8 bytes,
    // so two give six escapes.
    EXPECT_EQ(engine::UrlOpener::PercentEncode("ルメ"), "%E3%83%AB%E3%83%A1");
    // The explicit length keeps the zero byte, where a plain literal would end the string before
    // it.
    EXPECT_EQ(engine::UrlOpener::PercentEncode(std::string("\n\0", 2)), "%0A%00");
}

namespace {
// A one-shot HTTP server on a free local port that answers with a fixed response.
class OneShotServer {
public:
    explicit OneShotServer(std::string response) {
        fd_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        socklen_t len = sizeof addr;
        // The port was left at 0 for the system to choose a free one, so the real number has to be
        // read back for Url.
        getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        listen(fd_, 1);
        // The thread starts after listen, and a client connecting before accept waits in the
        // queue. The response is captured by value because the thread outlives the constructor's
        // parameter.
        thread_ = std::thread([this, response] {
            const int client = accept(fd_, nullptr, nullptr);
            if (client < 0) return;
            // The request is read but not examined, so the answer is the same for any path.
            char buf[4096];
            (void)!read(client, buf, sizeof buf);
            (void)!write(client, response.data(), response.size());
            close(client);
        });
    }
    // If no client ever came, the thread is still blocked in accept. On Linux the shutdown makes
    // that call return with an error, so the join can finish.
    ~OneShotServer() {
        shutdown(fd_, SHUT_RDWR);
        close(fd_);
        thread_.join();
    }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/version"; }

private:
    int fd_;
    int port_ = 0;
    std::thread thread_;
};

// Gives up after 500 polls 10 ms apart, about five seconds, and returns the request either way. A
// request that hangs then fails the caller's check instead of blocking the test run.
engine::HttpGet& PollUntilDone(engine::HttpGet& get) {
    for (int i = 0; i < 500 && !get.Poll(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return get;
}
}  // namespace

TEST(SharedLibrary, FindsFunctionsByNameAndSaysWhatIsMissing) {
    engine::SharedLibrary missing;
    EXPECT_FALSE(missing.Open({"libtorminaz-none.so.1", "libtorminaz-none.so"}));
    // The first name is the one told of.
    EXPECT_NE(missing.Failure().find("libtorminaz-none.so.1"), std::string::npos) << missing.Failure();

    engine::SharedLibrary c;
    // Names are tried in order, so a missing first one is no failure once a later one opens, and
    // the failure text stays empty.
    ASSERT_TRUE(c.Open({"libtorminaz-none.so", "libc.so.6"}));
    EXPECT_EQ(c.Failure(), "");
    std::size_t (*length)(const char*) = nullptr;
    // The symbol carries no signature, so the pointer's declared type must match the real
    // function.
    ASSERT_TRUE(c.Find("strlen", length));
    EXPECT_EQ(length("four"), 4u);
    void (*none)() = nullptr;
    EXPECT_FALSE(c.Find("torminaz_none", none));
    EXPECT_EQ(none, nullptr);
    EXPECT_NE(c.Failure().find("torminaz_none"), std::string::npos) << c.Failure();
}

TEST(HttpGet, TellsSuccessHttpErrorsAndNetworkErrorsApart) {
    {
        OneShotServer server("HTTP/1.1 200 OK\r\nContent-Length: 3\r\nConnection: close\r\n\r\n1.2");
        engine::HttpGet get(server.Url(), 5.0f);
        EXPECT_FALSE(get.IsDone());  // nothing happens before the first poll
        PollUntilDone(get);
        EXPECT_EQ(get.GetState(), engine::HttpGet::State::Success);
        EXPECT_EQ(get.Status(), 200);
        EXPECT_EQ(get.Body(), "1.2");
    }
    {
        OneShotServer server("HTTP/1.1 404 Not Found\r\nContent-Length: 4\r\nConnection: close\r\n\r\ngone");
        engine::HttpGet get(server.Url(), 5.0f);
        // An error status is kept apart from a network error, and the code stays readable.
        EXPECT_TRUE(PollUntilDone(get).IsHttpError());
        EXPECT_EQ(get.Status(), 404);
    }
    {
        // A body beyond the limit arrives cut there, and the rest is not waited for.
        OneShotServer server("HTTP/1.1 200 OK\r\nContent-Length: 10\r\nConnection: close\r\n\r\n0123456789");
        // The limit is 4 bytes, and a body cut there still counts as success.
        engine::HttpGet get(server.Url(), 5.0f, 4);
        EXPECT_EQ(PollUntilDone(get).GetState(), engine::HttpGet::State::Success);
        EXPECT_EQ(get.Body(), "0123");
    }
    std::string closedPort;
    {
        OneShotServer server("");
        // The address outlives the server: leaving the block closes the socket, so the later
        // connection finds nobody listening.
        closedPort = server.Url();
    }
    engine::HttpGet refused(closedPort, 5.0f);
    // A refused connection and an address that is not a web one both end as network errors.
    EXPECT_TRUE(PollUntilDone(refused).IsNetworkError());
    engine::HttpGet notWeb("file:///etc/hostname", 5.0f);
    EXPECT_TRUE(PollUntilDone(notWeb).IsNetworkError());
}

TEST(HttpGet, ARequestMadeWhileTheLibraryGetsReadyWaitsForItAndIsAnswered) {
    // The web library opens on its own thread; the request comes before that can be done.
    engine::HttpGet::GetReady();
    engine::HttpGet::GetReady();  // a second call starts nothing more
    OneShotServer server("HTTP/1.1 200 OK\r\nContent-Length: 3\r\nConnection: close\r\n\r\n2.0");
    engine::HttpGet get(server.Url(), 5.0f);
    // The polling also covers the time the library takes to open, so both must fit into its five
    // seconds or so.
    EXPECT_EQ(PollUntilDone(get).GetState(), engine::HttpGet::State::Success);
    EXPECT_EQ(get.Body(), "2.0");
}
