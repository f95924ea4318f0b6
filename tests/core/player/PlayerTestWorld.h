// A small world for the player-state tests: a handful of items of every category and rank,
// one memory, three characters, two enemies and fifteen floors (floor 3 with the odd size
// 15), installed as the current lookup; a temporary save folder with the cipher set up.
#pragma once
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/data/EnemyDef.h"
#include "core/data/FloorDef.h"
#include "core/data/ItemDef.h"
#include "core/player/PlayerState.h"
#include "core/save/SaveCipher.h"
#include "core/save/SaveDataBase.h"
#include "coresupport/TestLookupTables.h"

class PlayerTestWorld final : public TestLookupTables<std::vector> {
public:
    PlayerTestWorld() {
        AddItem("cookie", ItemCategory::DATA, 1);
        AddItem("bread", ItemCategory::DATA, 2);
        AddItem("disc1", ItemCategory::DISC, 1);
        AddItem("disc2", ItemCategory::DISC, 1);
        AddItem("card1", ItemCategory::CARD, 1);
        AddItem("card2", ItemCategory::CARD, 2);
        AddItem("code5", ItemCategory::CODE, 5);
        AddItem("shopcode", ItemCategory::CODE, 91);
        AddItem("sword", ItemCategory::WEAPON, 1, 10, 90, 10, 1, 3);
        AddItem("armor1", ItemCategory::ARMOR, 1, 5, 10, 10, 0, 2);
        AddItem("amulet2", ItemCategory::AMULET, 2);
        AddItem("weapon5", ItemCategory::WEAPON, 5, 30, 95, 10);
        AddItem("hpp1", ItemCategory::MEMORY, 1);
        memories.emplace_back("hpp1", "hpp1", 1, true, -1, std::array<int, 2>{0, 0}, "", 0);
        for (const char* id : {"lume", "vekkel", "zelbra"}) AddChara(id, {3, 3, 3});
        enemies.emplace_back("slime", "slime", Element::KAMI, 10, 3, 1, 5, std::vector<std::string>{}, "", "");
        enemies.emplace_back("bat", "bat", Element::YOU, 12, 4, 1, 6, std::vector<std::string>{}, "", "");
        for (int f = 0; f < 15; ++f) {
            floors.emplace_back(f == 3 ? 15 : 12, 5, 2, false, 1, std::vector<std::string>{"slime"},
                                std::vector<std::string>{});
        }

        char pattern[] = "/tmp/player-test-XXXXXX";
        if (!mkdtemp(pattern)) throw std::runtime_error("no temporary folder for the player test world");
        folder = pattern;
        savedIv_ = SaveCipher::iv;
        savedKey_ = SaveCipher::key;
        SaveCipher::iv = "player test iv 1";
        SaveCipher::key = "player test key1";
    }
    ~PlayerTestWorld() override {
        SaveCipher::iv = savedIv_;
        SaveCipher::key = savedKey_;
        std::filesystem::remove_all(folder);
    }

    ItemDef& AddItem(const std::string& id, ItemCategory category, int rank, int p0 = 0, int p1 = 0,
                     int limitBase = 0, int slotMin = 0, int slotMax = 0) {
        return items.emplace_back(id, id, ItemDef::CategoryName(category), rank, 100, std::array<int, 2>{p0, p1},
                                  limitBase, 0, "-", "", slotMin, slotMax, static_cast<int>(items.size()));
    }

    PlayerState::Definitions Defs() const { return {&items, &enemies, &floors}; }

    // A store over the world's folder, reading the save file there if one was written.
    std::unique_ptr<SaveDataBase> OpenStore() const { return std::make_unique<SaveDataBase>(folder, "Qev"); }

    std::vector<EnemyDef> enemies;
    std::vector<FloorDef> floors;
    std::string folder;

private:
    std::string savedIv_;
    std::string savedKey_;
};

// A new game: the player state read from an empty store in the world's folder.
struct PlayerTestGame {
    PlayerTestGame() { state.Load(); }

    PlayerTestWorld world;
    std::unique_ptr<SaveDataBase> store = world.OpenStore();
    PlayerState state{*store, world.Defs()};
};
