// Fills a player state the way long play leaves it, for the benchmarks that store and write
// it: every alias made, a bag grown to 64 and a warehouse to 80 slots, each slot holding an
// item of a rarity from 1 to 5, and every encyclopedia entry found. The floor's grid is the
// caller's. Draws from the rules' stream (the caller seeds it).
#pragma once
#include "core/player/PlayerState.h"

struct BenchFullState {
    static void Fill(PlayerState& state) {
        state.SetNoIdfItems();
        for (int i = 0; i < 48; ++i) state.PlusMax_bag();
        for (int i = 0; i < 8; ++i) state.PlusCount_wareHouseExtend();
        int n = 0;
        for (ItemInstance& slot : state.GetBag()) slot = state.ItemGetOnRare(1 + n++ % 5);
        for (ItemInstance& slot : state.GetWareHouse()) slot = state.ItemGetOnRare(1 + n++ % 5);
        for (auto& [id, found] : state.zc.GetItemFlags().Entries()) (void)found, state.zc.SetFound(id);
    }
};
