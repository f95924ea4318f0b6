// Loading every data table into the master data: the shipped tables from the assets folder,
// and a generated set of realistic size for comparison.
#include <benchmark/benchmark.h>

#include <map>
#include <string>

#include "core/data/CharaIds.h"
#include "core/data/MasterDataFiles.h"
#include "core/data/MasterDataTables.h"

namespace {

// A new set of tables is loaded on each pass, so none starts with rows from the one before.
// Reading the files is part of the time.
void BM_LoadShippedTables(benchmark::State& state) {
    for (auto _ : state) {
        MasterDataTables data;
        try {
            MasterDataFiles::LoadInto(data, TORMINAZ_SOURCE_ASSETS);
        } catch (const DataTableError& e) {
            state.SkipWithError(e.what());
            // Marking the run as failed does not leave the loop by itself, and the tables may be
            // only partly loaded here.
            break;
        }
        benchmark::DoNotOptimize(data.GetIbdList().data());
    }
}
BENCHMARK(BM_LoadShippedTables)->Unit(benchmark::kMillisecond);

// About the size of the shipped game: 60 items, 80 equipment pieces, 140 memories,
// 70 enemies, 15 floors and ten characters of 33 lines.
MasterDataTables::Sources Generated() {
    // The character reader returned below uses this map after the function has ended. Being
    // static, it needs no capture and stays valid in copies of the sources.
    static std::map<std::string, std::string> charas;
    MasterDataTables::Sources s;
    s.memoryTable = "name,id,rank,flag,slot,p0,p1,description\n";
    for (int i = 0; i < 140; ++i) {
        // Ranks cycle through 0 to 11: memory 13 gets id m13 and rank 1.
        s.memoryTable += "メモリ" + std::to_string(i) + ",m" + std::to_string(i) + "," + std::to_string(i % 12) +
                         ",0,-1,10,-2,攻撃力が@s上がる。@n命中が@t下がる。\n";
    }
    s.itemTable = "name,id,category,rank,price,p0,targetAll,special,description\n";
    const char* words[] = {"データ", "ディスク", "カード", "コード"};
    for (int i = 0; i < 60; ++i) {
        // Category and rank cycle separately: item 7 takes the fourth word and rank 1.
        s.itemTable += "品" + std::to_string(i) + ",i" + std::to_string(i) + "," + words[i % 4] + "," +
                       std::to_string(i % 6) + ",100,-30,0,-,HPを@s回復する。@n食べ物。\n";
    }
    // Five more items with ranks 90 to 94, far above the 0 to 5 of the rows before them.
    for (int r = 90; r < 95; ++r) s.itemTable += "店,shop" + std::to_string(r) + ",コード," + std::to_string(r) + ",1,0,0,-,d\n";
    s.equipmentTable = "name,id,category,rank,price,p0,p1,limit,special,description,slots\n";
    for (int i = 0; i < 80; ++i) {
        // A separator row comes before pieces 0, 20, 40 and 60, so the loader also meets lines
        // that are not equipment.
        if (i % 20 == 0) s.equipmentTable += "///区切り\n";
        s.equipmentTable += "装備" + std::to_string(i) + ",q" + std::to_string(i) + ",武器," + std::to_string(i % 6) +
                            ",300,12,90,5,攻撃@s,剣@n攻撃@s,1-3\n";
    }
    s.enemyTable = "name,id,element,hp,atk,def,money,d1,d2,d3,d4,description,special\n";
    for (int i = 0; i < 70; ++i) {
        // The drops i1 and q2 are ids generated above; keep them in step if the counts or prefixes
        // change.
        s.enemyTable += "敵" + std::to_string(i) + ",e" + std::to_string(i) + ",妖,40,10,5,20,i1,-,q2,-," +
                        "ぷるぷるしている。@n弱い。,\n";
    }
    s.floorTable = "name,size,rooms,ex,fill,rarity,enemies\n";
    for (int f = 0; f < 15; ++f) {
        // Integer division raises the rarity every four floors: 0 for the first four, 3 for the
        // last three. The enemies e1 to e5 exist because the table above runs from e0 to e69.
        s.floorTable += "階,20,5,2,1," + std::to_string(f / 4) + ",e1,e2,e3,e4,e5";
        // Boss floors are chosen by the tables' own rule, so the extra columns stand on the rows
        // that rule names.
        if (MasterDataTables::IsBossFloor(f)) s.floorTable += ",//BOSS,e60";
        s.floorTable += "\n";
    }
    // The texts are the same for every call, so only the first one builds them.
    if (charas.empty()) {
        for (auto id : CharaIds::ids) {
            // One heading line, three S lines and 29 T lines make the 33 lines of a character.
            std::string text = "フル,短," + std::string(id) + ",人,-,説明@n二行\n";
            for (int k = 0; k < 3; ++k) text += "S,技,3,戦闘,敵単体,30,1.5,敵に@f倍の攻撃。@s回。\n";
            for (int k = 0; k < 29; ++k) text += "T,台詞その一です！,台詞その二です？,台詞その三。\n";
            charas[std::string(id)] = text;
        }
    }
    // An id outside the list of character ids makes the lookup throw instead of returning an empty
    // optional.
    s.charaTable = [](std::string_view id) -> std::optional<std::string> { return charas.at(std::string(id)); };
    return s;
}

void BM_LoadGeneratedTables(benchmark::State& state) {
    // The texts are generated before the loop, so only their loading is timed, with no table files
    // read.
    const MasterDataTables::Sources sources = Generated();
    for (auto _ : state) {
        MasterDataTables data;
        data.Load(sources);
        benchmark::DoNotOptimize(data.GetIbdList().data());
    }
}
BENCHMARK(BM_LoadGeneratedTables)->Unit(benchmark::kMillisecond);

}  // namespace
