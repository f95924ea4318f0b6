// The lookups of items, party members and ailments served from the loaded master data.
#pragma once
#include "core/GameDataLookup.h"

class MasterDataTables;

class MasterDataLookup final : public GameDataLookup {
public:
    explicit MasterDataLookup(const MasterDataTables& tables) : tables_(tables) {}

    const ItemDef* GetIBD(std::string_view id) const override;
    const MemoryDef* GetSbd(std::string_view id) const override;
    const CharaDef* GetCbd(std::string_view id) const override;
    const CharaDef* GetCharaAt(int cnum) const override;

private:
    const MasterDataTables& tables_;
};
