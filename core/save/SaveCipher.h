// The save file's cipher: AES-128-CBC over the UTF-8 bytes of the save document, zero
// padding to whole blocks, the cipher text carried as Base64. The key and the
// initialisation vector are texts set once at start-up.
#pragma once
#include <string>
#include <string_view>

class SaveCipher {
public:
    // Their UTF-8 bytes (16 each) are the initialisation vector and the key.
    static std::string iv;
    static std::string key;

    // True when both texts are 16 bytes long, so that the cipher can run.
    static bool IsReady();

    // Base64 of the cipher text of `text`, zero-padded to the next multiple of 16 bytes
    // (nothing added when it is one already). Throws std::runtime_error when the key or the
    // initialisation vector is not 16 bytes long.
    static std::string Encrypt(std::string_view text);
    // The whole deciphered buffer, padding zeros included. Throws std::invalid_argument when
    // `base64` is not Base64 or decodes to no whole number of blocks, std::runtime_error
    // when the key or the initialisation vector is not 16 bytes long.
    static std::string Decrypt(std::string_view base64);
};
