#include "core/save/SaveCipherSetup.h"

#include <stdexcept>

#include "core/data/MasterDataTables.h"
#include "core/save/HiddenStringDecoder.h"
#include "core/save/SaveCipher.h"
#include "engine/core/Log.h"
#include "engine/platform/Base64.h"
#include "engine/platform/Settings.h"

namespace {

std::string Quoted(const std::string& name) { return "settings: \"" + name + "\""; }

// The bytes of a Base64 setting; the fault when it is missing or no Base64.
std::string DecodedBytes(const engine::Settings& settings, const std::string& name, std::string& bytes) {
    auto text = settings.Find(name);
    if (!text) return Quoted(name) + " is missing";
    try {
        bytes = engine::Base64::Decode(*text);
    } catch (const std::invalid_argument&) {
        return Quoted(name) + " is not Base64";
    }
    return "";
}

// Sets the hidden-text decoder's key blob from the settings; the fault when it cannot.
std::string SetKeyBlob(const engine::Settings& settings) {
    std::string blob;
    if (std::string fault = DecodedBytes(settings, SaveCipherSetup::kKeyBlobSetting, blob); !fault.empty())
        return fault;
    if (!HiddenStringDecoder::SetKeyBlob(blob))
        return Quoted(SaveCipherSetup::kKeyBlobSetting) + " is not a key blob of 148 bytes";
    return "";
}

// The hidden text of a setting, decoded with the key blob already set; the fault otherwise.
std::string DecodeBlocks(const engine::Settings& settings, const std::string& name, std::string& text) {
    std::string blocks;
    if (std::string fault = DecodedBytes(settings, name, blocks); !fault.empty()) return fault;
    if (blocks.empty() || blocks.size() % HiddenStringDecoder::blockSize != 0)
        return Quoted(name) + " is no whole number of 128-byte blocks";
    text = HiddenStringDecoder::Decode(blocks, true);
    return "";
}

}  // namespace

std::optional<std::string> SaveCipherSetup::DecodeSetting(const engine::Settings& settings, const std::string& name) {
    std::string text;
    std::string fault = SetKeyBlob(settings);
    if (fault.empty()) fault = DecodeBlocks(settings, name, text);
    if (!fault.empty()) {
        engine::Log::Error(fault);
        return std::nullopt;
    }
    return text;
}

std::string SaveCipherSetup::Prepare(const engine::Settings& settings, bool removeCarets) {
    // The first fault is the one told: a missing key blob would spoil both texts alike.
    if (std::string fault = SetKeyBlob(settings); !fault.empty()) return fault;
    std::string iv, key;
    if (std::string fault = DecodeBlocks(settings, kIvSetting, iv); !fault.empty()) return fault;
    if (std::string fault = DecodeBlocks(settings, kKeySetting, key); !fault.empty()) return fault;
    if (removeCarets) {
        iv = MasterDataTables::RemUes(iv);
        key = MasterDataTables::RemUes(key);
    }
    if (iv.size() != 16) return Quoted(kIvSetting) + " does not hold a text of 16 characters";
    if (key.size() != 16) return Quoted(kKeySetting) + " does not hold a text of 16 characters";
    SaveCipher::iv = iv;
    SaveCipher::key = key;
    return "";
}

bool SaveCipherSetup::Run(const engine::Settings& settings, bool removeCarets) {
    const std::string fault = Prepare(settings, removeCarets);
    if (!fault.empty()) engine::Log::Error(fault);
    return fault.empty();
}
