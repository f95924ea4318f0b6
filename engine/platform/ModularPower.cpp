#include "engine/platform/ModularPower.h"

#include <openssl/bn.h>

#include <memory>
#include <stdexcept>

namespace engine {
namespace {

using Number = std::unique_ptr<BIGNUM, decltype(&BN_free)>;

Number FromBytes(std::string_view bigEndian) {
    Number n(BN_bin2bn(reinterpret_cast<const unsigned char*>(bigEndian.data()), static_cast<int>(bigEndian.size()), nullptr),
             BN_free);
    if (!n) throw std::runtime_error("modular power: out of memory");
    return n;
}

}  // namespace

struct ModularPower::State {
    Number modulus{nullptr, BN_free};
    Number exponent{nullptr, BN_free};
    std::unique_ptr<BN_CTX, decltype(&BN_CTX_free)> context{nullptr, BN_CTX_free};
};

ModularPower::ModularPower(std::string_view modulusBigEndian, std::uint32_t exponent)
    : state_(std::make_unique<State>()) {
    state_->modulus = FromBytes(modulusBigEndian);
    state_->exponent = Number(BN_new(), BN_free);
    state_->context.reset(BN_CTX_new());
    if (!state_->exponent || !state_->context || BN_set_word(state_->exponent.get(), exponent) != 1) {
        throw std::runtime_error("modular power: out of memory");
    }
}

ModularPower::~ModularPower() = default;

std::string ModularPower::Power(std::string_view baseBigEndian) const {
    Number base = FromBytes(baseBigEndian);
    Number result(BN_new(), BN_free);
    if (!result || BN_mod_exp(result.get(), base.get(), state_->exponent.get(), state_->modulus.get(), state_->context.get()) != 1) {
        throw std::runtime_error("modular power: the computation failed");
    }
    std::string bytes(static_cast<std::size_t>(BN_num_bytes(result.get())), '\0');
    BN_bn2bin(result.get(), reinterpret_cast<unsigned char*>(bytes.data()));
    return bytes;
}

}  // namespace engine
