#include "engine/platform/UrlOpener.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <utility>

#include "engine/core/Log.h"

namespace engine {
namespace {
UrlOpener::Launcher g_launcher;

// Starts argv[0] detached (a grandchild, so no zombie is left) and reports whether exec
// succeeded through a pipe that closes on exec.
bool SpawnDetached(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    int pipefd[2];
    if (pipe2(pipefd, O_CLOEXEC) != 0) return false;
    const pid_t child = fork();
    if (child < 0) {
        close(pipefd[0]);
        close(pipefd[1]);
        return false;
    }
    if (child == 0) {
        close(pipefd[0]);
        const pid_t grandchild = fork();
        if (grandchild > 0) _exit(0);
        // A failed fork or exec is reported through the pipe, so the caller is not told the
        // opener started when nothing did.
        if (grandchild == 0) {
            setsid();
            execvp(argv[0], argv.data());
        }
        const int err = errno;
        (void)!write(pipefd[1], &err, sizeof err);
        _exit(127);
    }
    close(pipefd[1]);
    int status = 0;
    waitpid(child, &status, 0);
    int err = 0;
    ssize_t n;
    do {
        n = read(pipefd[0], &err, sizeof err);
    } while (n < 0 && errno == EINTR);
    close(pipefd[0]);
    return n == 0;
}
}  // namespace

bool UrlOpener::IsOpenable(const std::string& url) {
    std::string head = url.substr(0, 8);
    std::transform(head.begin(), head.end(), head.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const std::size_t prefix = head.rfind("https://", 0) == 0 ? 8 : head.rfind("http://", 0) == 0 ? 7 : 0;
    if (prefix == 0 || url.size() <= prefix) return false;
    return std::none_of(url.begin(), url.end(), [](unsigned char c) { return c <= 0x20 || c == 0x7f; });
}

std::string UrlOpener::PercentEncode(std::string_view text) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size() * 3);
    for (const unsigned char c : text) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '.' || c == '~') {
            out.push_back(static_cast<char>(c));
        } else {
            out.push_back('%');
            out.push_back(kHex[c >> 4]);
            out.push_back(kHex[c & 0x0f]);
        }
    }
    return out;
}

bool UrlOpener::Open(const std::string& url) {
    if (!IsOpenable(url)) {
        Log::Warning("url: not opening an address that is not http or https");
        return false;
    }
    const std::vector<std::string> argv{"xdg-open", url};
    const bool ok = g_launcher ? g_launcher(argv) : SpawnDetached(argv);
    if (!ok) Log::Warning("url: cannot start xdg-open");
    return ok;
}

UrlOpener::Launcher UrlOpener::SetLauncher(Launcher launcher) { return std::exchange(g_launcher, std::move(launcher)); }

}  // namespace engine
