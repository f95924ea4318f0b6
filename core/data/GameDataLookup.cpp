/*
 * Keeps the one lookup that the rest of the program asks through Current, and answers parameter
 * queries on top of its virtual finders. While nothing is installed, the slot serves EmptyLookup,
 * so callers get a lookup object in either case and need only handle a record that is not found.
 */
#include "core/data/GameDataLookup.h"

#include "core/data/ItemDef.h"
#include "core/data/MemoryDef.h"
#include "engine/core/Log.h"
#include "engine/core/ServiceSlot.h"

namespace {
// Finds nothing; stands in until the master game data is installed.
class EmptyLookup final : public GameDataLookup {
public:
    const ItemDef* GetIBD(std::string_view) const override { return Missing(); }
    const MemoryDef* GetSbd(std::string_view) const override { return Missing(); }
    const CharaDef* GetCbd(std::string_view) const override { return Missing(); }
    const CharaDef* GetCharaAt(int) const override { return Missing(); }

private:
    // Returns nullptr_t because it converts to each of the three record pointer types; the finders
    // thereby share one logged flag.
    static std::nullptr_t Missing() {
        static bool logged = false;
        if (!logged) {
            logged = true;
            engine::Log::Error("GameDataLookup is nothing: no master data installed");
        }
        return nullptr;
    }
};

engine::ServiceSlot<const GameDataLookup, EmptyLookup> slot;
}  // namespace

const GameDataLookup& GameDataLookup::Current() { return slot.Get(); }

const GameDataLookup* GameDataLookup::Install(const GameDataLookup* lookup) { return slot.Install(lookup); }

int GameDataLookup::MemoryParam(std::string_view id, int k) const {
    const MemoryDef* memory = GetSbd(id);
    // The whole && expression is the condition, so a missing record or a k outside 0 and 1 gives 0
    // without touching the array.
    return memory && (k == 0 || k == 1) ? memory->GetParams()[static_cast<std::size_t>(k)] : 0;
}

int GameDataLookup::ItemParam(std::string_view id, int k) const {
    const ItemDef* item = GetIBD(id);
    return item && (k == 0 || k == 1) ? item->GetParams()[static_cast<std::size_t>(k)] : 0;
}
