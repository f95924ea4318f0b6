#include "core/data/GameDataLookup.h"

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
