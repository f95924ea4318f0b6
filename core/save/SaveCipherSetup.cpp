#include "core/save/SaveCipherSetup.h"

#include <stdexcept>

#include "core/save/HiddenStringDecoder.h"
#include "core/data/MasterDataTables.h"
#include "core/save/SaveCipher.h"
#include "engine/core/Log.h"
#include "engine/platform/Base64.h"
#include "engine/platform/Settings.h"

namespace {

std::optional<std::string> DecodedBytes(const engine::Settings& settings, const std::string& name) {
    auto text = settings.Find(name);
    if (!text) {
        engine::Log::Error("settings: \"" + name + "\" is missing");
        return std::nullopt;
    }
    try {
        return engine::Base64::Decode(*text);
    } catch (const std::invalid_argument&) {
        engine::Log::Error("settings: \"" + name + "\" is not Base64");
        return std::nullopt;
    }
}

}  // namespace

std::optional<std::string> SaveCipherSetup::DecodeSetting(const engine::Settings& settings, const std::string& name) {
    auto blob = DecodedBytes(settings, kKeyBlobSetting);
    if (!blob) return std::nullopt;
    if (!HiddenStringDecoder::SetKeyBlob(*blob)) {
        engine::Log::Error(std::string("settings: \"") + kKeyBlobSetting + "\" is not a key blob of 148 bytes");
        return std::nullopt;
    }
    auto blocks = DecodedBytes(settings, name);
    if (!blocks) return std::nullopt;
    if (blocks->empty() || blocks->size() % HiddenStringDecoder::blockSize != 0) {
        engine::Log::Error("settings: \"" + name + "\" is no whole number of 128-byte blocks");
        return std::nullopt;
    }
    return HiddenStringDecoder::Decode(*blocks, true);
}

bool SaveCipherSetup::Run(const engine::Settings& settings, bool removeCarets) {
    auto iv = DecodeSetting(settings, kIvSetting);
    auto key = DecodeSetting(settings, kKeySetting);
    if (!iv || !key) return false;
    if (removeCarets) {
        iv = MasterDataTables::RemUes(*iv);
        key = MasterDataTables::RemUes(*key);
    }
    if (iv->size() != 16 || key->size() != 16) {
        engine::Log::Error("settings: the save cipher's texts must be 16 bytes each");
        return false;
    }
    SaveCipher::iv = *iv;
    SaveCipher::key = *key;
    return true;
}
