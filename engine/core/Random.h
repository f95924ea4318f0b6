// The random source. Every draw of the game goes through one of two streams: the rules'
// stream and a separate flavour stream (talk lines), so scripted rule tests do not depend
// on which line was said. Tests replace a stream with a ScriptedRandom.
#pragma once
#include <cstdint>
#include <deque>
#include <random>
#include <string>
#include <variant>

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

// A test double that answers from a queue of scripted values. A draw with an empty queue,
// a queued value outside the requested range, or a value of the wrong kind throws
// std::logic_error naming the request.
class ScriptedRandom : public Random {
public:
    ScriptedRandom& Push(int value);
    ScriptedRandom& Push(float value);
    std::size_t Remaining() const { return queue_.size(); }

    int Range(int min, int maxExclusive) override;
    float Range(float min, float maxInclusive) override;

private:
    std::deque<std::variant<int, float>> queue_;
};

// Installs a stream for the lifetime of a scope and puts the previous one back.
class ScopedRules {
public:
    explicit ScopedRules(Random& source) : previous_(Random::SetRules(&source)) {}
    ~ScopedRules() { Random::SetRules(previous_); }
    ScopedRules(const ScopedRules&) = delete;
    ScopedRules& operator=(const ScopedRules&) = delete;

private:
    Random* previous_;
};

}  // namespace engine
