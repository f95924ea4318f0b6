// The random source. Every draw of the game goes through one of two streams: the rules'
// stream and a separate flavour stream (talk lines), so scripted rule tests do not depend
// on which line was said. Tests replace a stream with a ScriptedRandom.
#pragma once
#include <cstdint>
#include <deque>
#include <random>
#include <string>
#include <variant>

#include "engine/core/ServiceSlot.h"

namespace engine {

class Random {
public:
    explicit Random(std::uint64_t seed = 0x5eed);
    virtual ~Random() = default;

    // An integer from min to max - 1; with max <= min it gives min.
    virtual int Range(int min, int maxExclusive);
    // A real from min to max, both ends included.
    virtual float Range(float min, float maxInclusive);
    void Seed(std::uint64_t seed);
    // The real at fraction t (0 to 1) of the way from min to max, never outside [min, max].
    static float Lerp(float min, float max, float t);

    // The two streams in use. Set* installs a replacement (none restores the default) and
    // returns the one it replaces.
    static Random& Rules();
    static Random& Flavour();
    static Random* SetRules(Random* source);
    static Random* SetFlavour(Random* source);

private:
    std::mt19937_64 engine_;
};

// A test double that answers from a queue of scripted draws, each naming the exact range it
// expects, so that a test pins both the odds and the order of the draws. A draw whose range
// differs from the next expected one, a draw of the other kind, or a draw with nothing left
// throws std::logic_error naming the expected and the actual request.
class ScriptedRandom : public Random {
public:
    // The next draw must be Range(min, maxExclusive) and answers value, which must lie in
    // that range (min itself for an empty range); otherwise Expect throws at once.
    ScriptedRandom& Expect(int min, int maxExclusive, int value);
    // The next draw must be Range(min, maxInclusive), the very same floats, and answers value.
    ScriptedRandom& Expect(float min, float maxInclusive, float value);
    std::size_t Remaining() const { return queue_.size(); }

    int Range(int min, int maxExclusive) override;
    float Range(float min, float maxInclusive) override;

private:
    template <typename T>
    struct Draw {
        T min;
        T max;
        T value;
    };
    using Entry = std::variant<Draw<int>, Draw<float>>;
    template <typename T>
    T Take(T min, T max);

    std::deque<Entry> queue_;
};

// Installs a stream for the lifetime of a scope and puts the previous one back.
using ScopedRules = ScopedInstall<Random, &Random::SetRules>;

}  // namespace engine
