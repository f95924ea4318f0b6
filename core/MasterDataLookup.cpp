/*
 * Forwards lookups by id to the master data tables and adds a bounds-checked lookup by character
 * number.
 */
#include "core/MasterDataLookup.h"

#include "core/MasterDataTables.h"

const ItemDef* MasterDataLookup::GetIBD(std::string_view id) const { return tables_.GetIBD(id); }

const MemoryDef* MasterDataLookup::GetSbd(std::string_view id) const { return tables_.GetSbd(id); }

const CharaDef* MasterDataLookup::GetCbd(std::string_view id) const { return tables_.GetCbd(id); }

const CharaDef* MasterDataLookup::GetCharaAt(int cnum) const {
    const auto& list = tables_.GetCbd();
    // The valid range is 0 to size - 1; a number outside it gives nullptr.
    if (cnum < 0 || static_cast<std::size_t>(cnum) >= list.size()) return nullptr;
    return &list[static_cast<std::size_t>(cnum)];
}
