// AES-128 in CBC mode over whole 16-byte blocks, with no padding added or removed: the
// caller pads as its file format says.
#pragma once
#include <string>
#include <string_view>

namespace engine {

class AesCbc {
public:
    static constexpr std::size_t kBlockSize = 16;

    // Enciphers or deciphers `buffer` in place. Throws std::invalid_argument when the key or
    // the initialisation vector is not 16 bytes or the buffer is no whole number of blocks,
    // std::runtime_error when the cipher itself fails.
    static void Encrypt128(std::string& buffer, std::string_view key, std::string_view iv);
    static void Decrypt128(std::string& buffer, std::string_view key, std::string_view iv);
};

}  // namespace engine
