// One-shot boosts from field unique skills: more boxes and items on the next floor, a better
// drop from the next victory, a facility forced onto the next floor.
#pragma once
#include "core/save/JsonRecord.h"

class BOOSTFLAGS {
public:
    bool ItemBoostFlag() const { return itemBoostFlag; }
    void ItemBoostFlag(bool value) { itemBoostFlag = value; }
    bool DropBoostFlag() const { return dropBoostFlag; }
    void DropBoostFlag(bool value) { dropBoostFlag = value; }
    bool AbsFacilityFlag() const { return absFacilityFlag; }
    void AbsFacilityFlag(bool value) { absFacilityFlag = value; }
    void Reset() { *this = BOOSTFLAGS(); }

    JSON_RECORD(BOOSTFLAGS, itemBoostFlag, dropBoostFlag, absFacilityFlag)

private:
    bool itemBoostFlag = false;
    bool dropBoostFlag = false;
    bool absFacilityFlag = false;
};
