#include "engine/platform/Platform.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/platform/Settings.h"

namespace engine {
namespace {
std::filesystem::path g_dataOverride;

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}
}  // namespace

PlatformKind Platform::Running() {
    return Lower(Settings::Current().Get("platform")) == "android" ? PlatformKind::Android : PlatformKind::Desktop;
}

std::string Platform::Version() { return Settings::Current().Get("version"); }

std::string Platform::CompanyName() { return Settings::Current().Get("companyName"); }

std::filesystem::path Platform::PersistentDataPath() {
    if (!g_dataOverride.empty()) return g_dataOverride;
    std::string company = CompanyName();
    // The company name becomes one folder name: no separators, never empty or "..".
    std::replace(company.begin(), company.end(), '/', '_');
    if (company.empty() || company == "." || company == "..") company = "DefaultCompany";
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg == '/') return std::filesystem::path(xdg) / company;
    const char* home = std::getenv("HOME");
    if (home && *home) return std::filesystem::path(home) / ".local" / "share" / company;
    Log::Warning("platform: HOME is not set; keeping data in the current folder");
    return std::filesystem::path(".") / company;
}

void Platform::SetPersistentDataPath(std::filesystem::path folder) { g_dataOverride = std::move(folder); }

}  // namespace engine
