/*
 * Fills a memory's numbers into its description once, at construction, and adds the slot note each
 * time the description is asked for, so the stored text stays without it.
 */
#include "core/data/MemoryDef.h"

#include "core/data/TextFormat.h"

MemoryDef::MemoryDef(std::string name, std::string id, int rank, bool flag, int slot,
                     const std::array<int, 2>& params, std::string description, int order)
    : name(std::move(name)), id(std::move(id)), rank(rank), flag(flag), slot(slot), params(params), order(order) {
    // The parameter hides the member of the same name, hence this->. With params {10, 3}, "@s"
    // becomes "10" and "@t" becomes "3".
    this->description = TextFormat::ReplaceAll(
        TextFormat::ReplaceAll(std::move(description), "@s", std::to_string(params[0])), "@t",
        std::to_string(params[1]));
}

std::string MemoryDef::GetDescription() const {
    switch (slot) {
        case 0: return "<color=#ff0000ff>武器にセットした時にのみ効果発動。</color>\n" + description;
        case 1: return "<color=#ff0000ff>防具にセットした時にのみ効果発動。</color>\n" + description;
        case 2: return "<color=#ff0000ff>護符にセットした時にのみ効果発動。</color>\n" + description;
        default: return description;
    }
}
