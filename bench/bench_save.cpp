// Writing and reading a save store of 5,000 keys, the size of a large floor's save: cells
// and the items lying on them as record texts, plus scalars.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "BenchSaveFolder.h"
#include "core/save/SaveCipher.h"
#include "core/save/SaveDataBase.h"

namespace {

// Also the number of keys the read benchmark expects back, which holds because the filling never
// writes a key twice.
constexpr int kKeys = 5000;

void Fill(SaveDataBase& store) {
    for (int i = 0; i < kKeys; ++i) {
        // Fifty columns to a row: 123 becomes "2_23", and the last index, 4999, becomes "99_49".
        std::string index = std::to_string(i / 50) + "_" + std::to_string(i % 50);
        // Fifty is even, so a column has the parity of its index: cells take the even columns and
        // items the odd ones, 2,500 of each.
        if (i % 2 == 0) {
            store.SetString("mapdata_" + index,
                            R"({"kind":)" + std::to_string(i % 9) +
                                R"(,"isOpen":true,"isMapped":false,"wall":[0,1,0,1],"eventName":"","boxRank":2})");
        } else {
            store.SetString("mapItd_" + index,
                            R"({"id":"kengogohu","num":1,"upgrade":-3,"durability":3,"slots":["","hp_up",""],)"
                            R"("identified":true,"cursed":false,"name":"剣護符"})");
        }
    }
}

void BM_SaveWrite(benchmark::State& state) {
    BenchSaveFolder folder("bench-save");
    SaveDataBase store(folder.path, "Qev");
    Fill(store);
    // The store is filled beforehand and does not change between passes, so each one saves the
    // same content.
    for (auto _ : state) store.Save();
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(store.FullPath()));
}
BENCHMARK(BM_SaveWrite)->Unit(benchmark::kMillisecond);

void BM_SaveEncodeOnly(benchmark::State& state) {
    BenchSaveFolder folder("bench-save");
    SaveDataBase store(folder.path, "Qev");
    Fill(store);
    // Building the document text is timed together with its encryption; writing the file is not.
    for (auto _ : state) benchmark::DoNotOptimize(SaveCipher::Encrypt(store.DocumentText()));
}
BENCHMARK(BM_SaveEncodeOnly)->Unit(benchmark::kMillisecond);

void BM_SaveRead(benchmark::State& state) {
    BenchSaveFolder folder("bench-save");
    {
        // The writing store is gone before the loop begins, so the stores below have only the
        // folder to get their keys from.
        SaveDataBase store(folder.path, "Qev");
        Fill(store);
        store.Save();
    }
    for (auto _ : state) {
        SaveDataBase store(folder.path, "Qev");
        // A read that fails quickly would look like a good time, so the key count is checked on
        // each pass, inside the timed part.
        if (store.Keys().size() != kKeys) state.SkipWithError("the store did not read back");
    }
}
BENCHMARK(BM_SaveRead)->Unit(benchmark::kMillisecond);

}  // namespace
