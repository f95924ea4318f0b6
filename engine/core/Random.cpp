/*
 * Draws numbers from a 64-bit Mersenne Twister and offers two shared streams, each held in a slot
 * where another source can be installed. The scripted source overrides both Range methods: Expect
 * queues an answer with its exact range, and Take checks each request against the front of that
 * queue. A mismatch throws with both requests spelled out, so the ranges are turned into text here
 * as well.
 */
#include "engine/core/Random.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>
#include <type_traits>

#include "engine/core/ServiceSlot.h"

namespace engine {
namespace {
// Function-local so that a draw during another file's static start-up finds them made.
ServiceSlot<Random>& RulesSlot() {
    static ServiceSlot<Random> slot(0x12345678u);
    return slot;
}
ServiceSlot<Random>& FlavourSlot() {
    static ServiceSlot<Random> slot(0x9abcdef0u);
    return slot;
}

template <typename T>
std::string Text(T value) {
    if constexpr (std::is_same_v<T, float>) {
        char buffer[32];
        // Without a precision, to_chars writes the shortest text that reads back as the same
        // float, so two ranges that differ slightly also look different in the message.
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
        return std::string(buffer, result.ptr) + "f";  // tells a float request from an int one
    } else {
        return std::to_string(value);
    }
}

template <typename T>
std::string Request(T min, T max) {
    return "Range(" + Text(min) + ", " + Text(max) + ")";
}
}  // namespace

Random::Random(std::uint64_t seed) : engine_(seed) {}

void Random::Seed(std::uint64_t seed) { engine_.seed(seed); }

int Random::Range(int min, int maxExclusive) {
    // An empty range returns without touching the engine, so it does not shift the draws that
    // follow.
    if (maxExclusive <= min) return min;
    // The distribution includes both of its bounds, hence the - 1: Range(0, 3) gives 0, 1 or 2.
    std::uniform_int_distribution<int> dist(min, maxExclusive - 1);
    return dist(engine_);
}

float Random::Range(float min, float maxInclusive) {
    if (maxInclusive <= min) return min;
    // 24 random bits give every float step of [0, 1] with both ends reachable.
    const std::uint64_t bits = engine_() >> 40;
    // The divisor is 16777215, the largest value 24 bits can hold, so t is exactly 1 when all the
    // bits are set and exactly 0 when none is.
    const float t = static_cast<float>(bits) / static_cast<float>((1u << 24) - 1);
    return Lerp(min, maxInclusive, t);
}

float Random::Lerp(float min, float max, float t) {
    // min + (max - min) * t can round past max when max - min rounds up; keep it inside.
    return std::clamp(min + (max - min) * t, min, max);
}

Random& Random::Rules() { return RulesSlot().Get(); }
Random& Random::Flavour() { return FlavourSlot().Get(); }
Random* Random::SetRules(Random* source) { return RulesSlot().Install(source); }
Random* Random::SetFlavour(Random* source) { return FlavourSlot().Install(source); }

ScriptedRandom& ScriptedRandom::Expect(int min, int maxExclusive, int value) {
    // An empty range can only answer min, as in Random::Range: (3, 3) accepts 3, while (0, 3)
    // accepts 0 to 2 and refuses 3.
    const bool inside = maxExclusive <= min ? value == min : (value >= min && value < maxExclusive);
    if (!inside) {
        throw std::logic_error("scripted random: " + std::to_string(value) + " can never come from " +
                               Request(min, maxExclusive));
    }
    queue_.emplace_back(Draw<int>{min, maxExclusive, value});
    return *this;
}

ScriptedRandom& ScriptedRandom::Expect(float min, float maxInclusive, float value) {
    const bool inside = maxInclusive <= min ? value == min : (value >= min && value <= maxInclusive);
    if (!inside) {
        throw std::logic_error("scripted random: " + Text(value) + " can never come from " +
                               Request(min, maxInclusive));
    }
    queue_.emplace_back(Draw<float>{min, maxInclusive, value});
    return *this;
}

template <typename T>
T ScriptedRandom::Take(T min, T max) {
    const std::string asked = Request(min, max);
    if (queue_.empty()) throw std::logic_error("scripted random: " + asked + " was asked, and no draw was expected");
    const Entry next = queue_.front();
    // The entry is removed before it is checked, so a mismatched request uses it up even though it
    // throws.
    queue_.pop_front();
    // Gives null when the front entry was scripted for the other number type, so an int request
    // never takes a float answer.
    const Draw<T>* draw = std::get_if<Draw<T>>(&next);
    if (!draw) {
        const std::string expected =
            std::visit([](const auto& other) { return Request(other.min, other.max); }, next);
        throw std::logic_error("scripted random: " + asked + " was asked where " + expected + " was expected");
    }
    // Exact comparison on purpose: a range that moved by any amount changes the odds.
    if (draw->min != min || draw->max != max) {
        throw std::logic_error("scripted random: " + asked + " was asked where " + Request(draw->min, draw->max) +
                               " was expected");
    }
    return draw->value;
}

int ScriptedRandom::Range(int min, int maxExclusive) { return Take(min, maxExclusive); }

float ScriptedRandom::Range(float min, float maxInclusive) { return Take(min, maxInclusive); }

}  // namespace engine
