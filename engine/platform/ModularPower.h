// Modular exponentiation of large unsigned integers given as big-endian bytes (the public
// operation of an RSA key pair).
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class ModularPower {
public:
    // Sets up the modulus (big-endian bytes) and the exponent once for many powers.
    ModularPower(std::string_view modulusBigEndian, std::uint32_t exponent);
    ~ModularPower();
    ModularPower(const ModularPower&) = delete;
    ModularPower& operator=(const ModularPower&) = delete;

    // base ^ exponent mod modulus, as big-endian bytes without leading zeros (empty for 0).
    // Throws std::runtime_error when the computation fails.
    std::string Power(std::string_view baseBigEndian) const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace engine
