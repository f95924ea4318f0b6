// The floor of the shipped table that the floor benchmarks measure: the one with the largest
// grid; of equal ones the last (the deepest, which also fills itself with branches).
#pragma once
#include <cstddef>

#include "core/data/FloorDef.h"
#include "core/data/MasterDataTables.h"

struct BenchFloors {
    // The index of that floor in the table.
    static int Largest(const MasterDataTables& tables) {
        const auto& floors = tables.GetDfd();
        std::size_t largest = 0;
        for (std::size_t f = 0; f < floors.size(); ++f)
            if (FloorDef::SideOf(floors[f].GetMapSize()) >= FloorDef::SideOf(floors[largest].GetMapSize())) largest = f;
        return static_cast<int>(largest);
    }
};
