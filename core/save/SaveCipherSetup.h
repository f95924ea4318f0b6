// Start-up of the save cipher from the settings of the build: the key blob of the
// hidden-text decoder and the blocks of the initialisation-vector text and the key text.
// The same settings hold the blocks of the title's two web addresses. Their values are
// never logged or shown.
#pragma once
#include <optional>
#include <string>

namespace engine {
class Settings;
}

class SaveCipherSetup {
public:
    // Names of the settings; each value is Base64 (the key blob: 148 bytes, each text: its
    // 128-byte blocks).
    static constexpr const char* kKeyBlobSetting = "hiddenTextKeyBlob";
    static constexpr const char* kIvSetting = "saveCipherIvBlock";
    static constexpr const char* kKeySetting = "saveCipherKeyBlock";
    static constexpr const char* kVersionAddressSetting = "versionAddressBlock";
    static constexpr const char* kInfoAddressSetting = "infoAddressBlock";

    // Decodes the IV text and the key text into `SaveCipher`; with `removeCarets` every "^"
    // is then removed from both. Returns an empty text, or the first fault found, naming the
    // setting (missing, malformed, or a text that is not 16 bytes), with the cipher left as
    // it was.
    static std::string Prepare(const engine::Settings& settings, bool removeCarets);
    // Prepare, logging the fault; false when there was one.
    static bool Run(const engine::Settings& settings, bool removeCarets);

    // The trimmed text of the hidden setting `name`, decoded with the settings' key blob;
    // none, with the fault logged, when either setting is missing or malformed.
    static std::optional<std::string> DecodeSetting(const engine::Settings& settings, const std::string& name);
};
