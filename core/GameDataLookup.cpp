/*
 * Keeps one process-wide pointer to the active lookup and falls back to an object that finds
 * nothing while none is installed, so callers of Current need no null check.
 */
#include "core/GameDataLookup.h"

#include "engine/core/Log.h"

namespace {
// Finds nothing; stands in until the master game data is installed.
class EmptyLookup final : public GameDataLookup {
public:
    const ItemDef* GetIBD(std::string_view) const override { return Missing(); }
    const MemoryDef* GetSbd(std::string_view) const override { return Missing(); }
    const CharaDef* GetCbd(std::string_view) const override { return Missing(); }
    const CharaDef* GetCharaAt(int) const override { return Missing(); }

private:
    // Returning nullptr_t lets one helper serve lookups of different pointer types. The static
    // flag limits the error to the first miss.
    static std::nullptr_t Missing() {
        static bool logged = false;
        if (!logged) {
            logged = true;
            engine::Log::Error("GameDataLookup is nothing: no master data installed");
        }
        return nullptr;
    }
};

const EmptyLookup kEmpty;
const GameDataLookup* current = nullptr;
}  // namespace

const GameDataLookup& GameDataLookup::Current() { return current ? *current : kEmpty; }

// The pointer is stored without taking ownership, so the lookup must outlive its installation.
const GameDataLookup* GameDataLookup::Install(const GameDataLookup* lookup) {
    const GameDataLookup* previous = current;
    current = lookup;
    return previous;
}
