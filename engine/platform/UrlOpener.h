// Opens a web address in the desktop's browser. Only http and https addresses are opened; the
// opener is started directly with an argument vector, never through a shell.
#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class UrlOpener {
public:
    // Starts a program with its arguments; returns whether it could be started.
    using Launcher = std::function<bool(const std::vector<std::string>& argv)>;

    // Returns false (and logs) for an address that is not http or https, or when the
    // opener cannot be started.
    static bool Open(const std::string& url);
    static bool IsOpenable(const std::string& url);
    // A text made safe for a query part of an address: every byte but the unreserved
    // A-Z a-z 0-9 - _ . ~ becomes %XX (so UTF-8 text is encoded byte by byte).
    static std::string PercentEncode(std::string_view text);
    // Replaces how the opener is started (tests); an empty launcher restores xdg-open.
    static Launcher SetLauncher(Launcher launcher);
};

}  // namespace engine
