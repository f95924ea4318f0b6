// The running platform and the application's identity: desktop, or Android when the
// setting "platform" says "android" (so the Android-only paths run on the desktop too);
// version and company name from the settings; the persistent data folder.
#pragma once
#include <filesystem>
#include <string>

namespace engine {

enum class PlatformKind { Desktop, Android };

class Platform {
public:
    static PlatformKind Running();
    static bool IsAndroid() { return Running() == PlatformKind::Android; }

    static std::string Version();      // setting "version"
    static std::string CompanyName();  // setting "companyName"

    // $XDG_DATA_HOME/<company>, else ~/.local/share/<company>, unless overridden.
    // The folder is not created here.
    static std::filesystem::path PersistentDataPath();
    // Overrides the persistent data folder (the --data-dir option, tests); empty restores it.
    static void SetPersistentDataPath(std::filesystem::path folder);
};

}  // namespace engine
