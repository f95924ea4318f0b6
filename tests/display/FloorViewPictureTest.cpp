// The floor view in a real window (under Xvfb with Mesa): a corridor of the home base and of
// the first, sixth and eleventh floors, each with signs ahead and the minimap shown. The
// pictures must show the signs, the minimap in the top-right corner and a different stone
// for each depth band. With TORMINAZ_SCREENSHOT_DIR set the pictures are kept there; with
// TORMINAZ_WINDOW=WIDTHxHEIGHT they are drawn at that size.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "core/data/MasterDataFiles.h"
#include "core/data/MasterDataTables.h"
#include "core/player/PlayerState.h"
#include "core/save/SaveDataBase.h"
#include "dungeon/map/BlockTemplates.h"
#include "dungeon/map/FloorView.h"
#include "dungeon/map/MapManager.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/MainLoop.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/res/Templates.h"
#include "support/TestAssets.h"
#include "TestWindow.h"

namespace {

namespace fs = std::filesystem;

struct View {
    int row = 0, col = 0, facing = 1;
};

// A corridor cell two cells short of a furnished cell, facing it, where the way ahead runs
// on furthest beyond the sign.
View PickView(const PlayerState::Grid& grid) {
    static constexpr std::array<std::array<int, 2>, 4> kStep{{{0, -1}, {-1, 0}, {0, 1}, {1, 0}}};
    const auto open = [&](int r, int c) {
        return r >= 0 && c >= 0 && r < static_cast<int>(grid.size()) && c < static_cast<int>(grid[r].size()) &&
               grid[r][c].isOpen;
    };
    View best;
    int bestScore = -1;
    for (int r = 0; r < static_cast<int>(grid.size()); ++r)
        for (int c = 0; c < static_cast<int>(grid[r].size()); ++c) {
            if (!grid[r][c].isOpen || grid[r][c].kind == CellKind::NONE) continue;
            for (int f = 0; f < 4; ++f) {
                const int dr = kStep[f][0], dc = kStep[f][1];
                const int cr = r - 2 * dr, cc = c - 2 * dc;
                if (!open(r - dr, c - dc) || !open(cr, cc) || grid[cr][cc].kind != CellKind::NONE) continue;
                int ahead = 0;
                while (ahead < 5 && open(r + (ahead + 1) * dr, c + (ahead + 1) * dc)) ++ahead;
                if (ahead > bestScore) bestScore = ahead, best = {cr, cc, f};
            }
        }
    return best;
}

// Mean red, green and blue over a box.
std::array<double, 3> Mean(const TestWindow::Picture& shot, int x0, int y0, int x1, int y1) {
    std::array<double, 3> sum{};
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            for (int k = 0; k < 3; ++k) sum[k] += shot.At(x, y)[k];
    for (double& s : sum) s /= static_cast<double>((x1 - x0) * (y1 - y0));
    return sum;
}

int Differing(const TestWindow::Picture& a, const TestWindow::Picture& b) {
    int n = 0;
    for (std::size_t i = 0; i + 3 < a.px.size() && i + 3 < b.px.size(); i += 4)
        n += (std::abs(a.px[i] - b.px[i]) + std::abs(a.px[i + 1] - b.px[i + 1]) + std::abs(a.px[i + 2] - b.px[i + 2])) > 30;
    return n;
}

struct Shots {
    TestWindow::Picture withSigns, withoutSigns;
    int mapRows = 0;
};

// Prepares a floor (-1 home) as the dungeon scene does, stands the party at a view with
// signs ahead, reveals the minimap and draws it, with and without the signs.
Shots Draw(int floor, std::uint64_t seed, const std::string& keep) {
    Shots shots;
    int width = 0, height = 0;
    TestWindow::Size(width, height);
    engine::BackendOptions options;
    options.title = "floor view";
    options.width = width;
    options.height = height;
    options.vsync = false;
    auto backend = engine::CreateSdlBackend(options);
    if (!backend) return shots;
    engine::Templates& templates = engine::Templates::Current();
    FloorView::RegisterTemplates(templates);

    MasterDataTables data;
    MasterDataFiles::LoadInto(data, TORMINAZ_SOURCE_ASSETS);
    GameDataLookup::Scoped lookup(data);
    std::string folder = (fs::temp_directory_path() / "torminaz-floorview-XXXXXX").string();
    if (!mkdtemp(folder.data())) return shots;
    {
        SaveDataBase store(folder + "/", "Qev");
        PlayerState state(store, PlayerState::Definitions::Of(data));
        state.Load();
        state.GetDataPD().SetNowFloor(floor);
        data.DungeonCreateFlag = true;
        engine::Random seeded(seed);
        engine::ScopedRules rules(seeded);

        engine::SceneManager scenes;
        MapManager* map = nullptr;
        scenes.Register("DungeonScene", [&](engine::Scene& s) { map = &FloorView::Build(s, &state, &data); });
        scenes.LoadScene("DungeonScene");
        map->Prapare();
        const View v = floor < 0 ? View{8, 2, 1} : PickView(state.GetMapdata());
        state.GetDataPD().SetPy(v.row);
        state.GetDataPD().SetPx(v.col);
        state.GetDataPD().SetDirection(v.facing);
        map->MiniMapOpen(true);
        FloorView::PlaceCamera(scenes.FindObjectOfType<engine::Camera>()->GetTransform(), v.row, v.col, v.facing);
        shots.mapRows = map->mapsize_y();

        engine::RenderDevice::Current().KeepFrames(true);
        engine::MainLoop(scenes, *backend).Run(3);
        const std::string file = keep.empty() ? (fs::path(folder) / "shot.png").string() : keep;
        if (engine::RenderDevice::Current().SaveScreenshot(file)) shots.withSigns = TestWindow::Read(file);
        for (auto* sign : scenes.FindObjectsOfType<engine::SpriteRenderer>()) sign->color.a = 0.0f;
        engine::MainLoop(scenes, *backend).Run(1);
        shots.withoutSigns = TestWindow::Capture();
        BlockTemplates::SetMaterials(nullptr, nullptr);
    }
    fs::remove_all(folder);
    return shots;
}


}  // namespace

TEST(FloorViewPicture, HomeAndThreeDepthBandsWithSignsAheadAndTheMinimap) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display: run under xvfb-run";
    TestAssets::Use();
    struct Place {
        const char* name;
        int floor;
        std::uint64_t seed;
    };
    const std::vector<Place> places{{"floor-home.png", -1, 1}, {"floor-1.png", 0, 3}, {"floor-6.png", 5, 5},
                                    {"floor-11.png", 10, 11}};
    std::vector<std::array<double, 3>> floors;
    for (const Place& p : places) {
        SCOPED_TRACE(p.name);
        const Shots s = Draw(p.floor, p.seed, TestWindow::KeepAs(p.name));
        const TestWindow::Picture& shot = s.withSigns;
        ASSERT_GT(shot.w, 0) << "no window or no picture";
        ASSERT_EQ(shot.w * 9, shot.h * 16);
        const double scale = shot.w / 960.0;

        // The signs ahead: drawing without them changes a good patch of the middle.
        EXPECT_GT(Differing(s.withSigns, s.withoutSigns), static_cast<int>(1500 * scale * scale));
        // The minimap in the top-right corner: the revealed floor in translucent green and
        // the party's yellow chip, over the dark view.
        const int x0 = shot.w - static_cast<int>((12 + 10 * 22) * scale), y1 = static_cast<int>((12 + 10 * s.mapRows) * scale);
        const int green = shot.Count(x0, 0, shot.w, y1, [](const std::uint8_t* px) {
            return px[1] > 60 && px[1] > px[0] + 30 && px[1] > px[2] + 30;
        });
        const int yellow = shot.Count(x0, 0, shot.w, y1, [](const std::uint8_t* px) {
            return px[0] > 150 && px[1] > 150 && px[2] < 90;
        });
        EXPECT_GT(green, static_cast<int>(20 * 100 * scale * scale));
        EXPECT_GT(yellow, static_cast<int>(40 * scale * scale));
        // The floor just ahead, lit enough to read, for the band comparison below.
        floors.push_back(Mean(shot, shot.w * 3 / 8, shot.h * 17 / 20, shot.w * 5 / 8, shot.h * 39 / 40));
        EXPECT_GT(floors.back()[0] + floors.back()[1] + floors.back()[2], 3 * 30.0);  // the deepest stone is darkest
    }
    // Each band's floor looks different from every other's.
    for (std::size_t a = 0; a < floors.size(); ++a)
        for (std::size_t b = a + 1; b < floors.size(); ++b) {
            double apart = 0;
            for (int k = 0; k < 3; ++k) apart = std::max(apart, std::abs(floors[a][k] - floors[b][k]));
            EXPECT_GT(apart, 8.0) << places[a].name << " and " << places[b].name;
        }
}
