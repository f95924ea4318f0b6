#include "engine/core/Random.h"

#include <algorithm>
#include <stdexcept>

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

// The next queued value for a request, which must be of the requested type.
template <typename T>
T TakeNext(std::deque<std::variant<int, float>>& queue, const std::string& request, const char* otherKind) {
    if (queue.empty()) throw std::logic_error("scripted random: no value left for " + request);
    const auto next = queue.front();
    queue.pop_front();
    if (!std::holds_alternative<T>(next))
        throw std::logic_error(std::string("scripted random: ") + otherKind + " was queued for " + request);
    return std::get<T>(next);
}
}  // namespace

Random::Random(std::uint64_t seed) : engine_(seed) {}

void Random::Seed(std::uint64_t seed) { engine_.seed(seed); }

int Random::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    std::uniform_int_distribution<int> dist(min, maxExclusive - 1);
    return dist(engine_);
}

float Random::Range(float min, float maxInclusive) {
    if (maxInclusive <= min) return min;
    // 24 random bits give every float step of [0, 1] with both ends reachable.
    const std::uint64_t bits = engine_() >> 40;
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

ScriptedRandom& ScriptedRandom::Push(int value) {
    queue_.emplace_back(value);
    return *this;
}

ScriptedRandom& ScriptedRandom::Push(float value) {
    queue_.emplace_back(value);
    return *this;
}

int ScriptedRandom::Range(int min, int maxExclusive) {
    const std::string request = "Range(" + std::to_string(min) + ", " + std::to_string(maxExclusive) + ")";
    const int value = TakeNext<int>(queue_, request, "a float");
    const bool ok = maxExclusive <= min ? value == min : (value >= min && value < maxExclusive);
    if (!ok) throw std::logic_error("scripted random: " + std::to_string(value) + " is outside " + request);
    return value;
}

float ScriptedRandom::Range(float min, float maxInclusive) {
    const std::string request = "Range(" + std::to_string(min) + ", " + std::to_string(maxInclusive) + ")";
    const float value = TakeNext<float>(queue_, request, "an int");
    if (value < min || value > maxInclusive) throw std::logic_error("scripted random: " + std::to_string(value) + " is outside " + request);
    return value;
}

}  // namespace engine
