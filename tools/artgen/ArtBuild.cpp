// Draws every picture of the game into an asset folder.
#include "ArtBuild.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>

#include "CreatureArtist.h"
#include "CreatureBook.h"
#include "FaceArtist.h"
#include "FaceBook.h"
#include "IconArtist.h"
#include "InterfaceArtist.h"
#include "PngFile.h"
#include "Ramp.h"
#include "TextureArtist.h"
#include "TitleArtist.h"

namespace {
// Turns creature and face descriptions into a full set of PNG pictures, with an artist class for
// each kind of art. Run loads both description files, clears the old pictures and then calls one
// step per kind. The steps save through Write, which counts pictures, while WriteSheet and
// WriteSliced also leave a small text file beside the PNG for sheets and stretchable frames. The
// enemy table is read only to find ids without a description, and those get a picture made from a
// hash of the id.
constexpr int kCreatureScale = 3;

// A stand-in description for an enemy id that has none yet, so the game never lacks a
// picture; the build warns about it.
CreatureLook Fallback(const std::string& id) {
    // One hash makes all four choices: the whole value picks the plan, and the bits from 8, 12 and
    // 16 up pick the colours. With h = 0x21300 the colour indexes are 3, 1 and 2, giving #7ac050,
    // #d08040 and #e85a70. The 8 in each modulo must match the number of colours in the table.
    const unsigned h = CreatureBook::IdHash(id);
    const auto& plans = CreatureBook::Plans();
    static const char* colours[] = {"#5fcde4", "#d08040", "#e85a70", "#7ac050", "#a070d0", "#e0c040", "#60a0e0", "#c0c0c8"};
    std::ostringstream line;
    line << id << ' ' << plans[h % plans.size()] << ' ' << colours[(h >> 8) % 8] << ' ' << colours[(h >> 12) % 8] << ' '
         << colours[(h >> 16) % 8] << " #302040";
    return CreatureBook::ParseLine(line.str());
}
}  // namespace

ArtBuild::ArtBuild(std::string sourceDir, std::string tablesDir, std::string outDir)
    : source_(std::move(sourceDir)), tables_(std::move(tablesDir)), out_(std::move(outDir)) {}

std::vector<std::string> ArtBuild::EnemyIds(const std::string& tablePath) {
    std::ifstream in(tablePath);
    std::vector<std::string> ids;
    if (!in) return ids;
    std::string line;
    // The first line is dropped whatever it holds, so the table must keep its heading row.
    bool header = true;
    while (std::getline(in, line)) {
        // A file with Windows line ends leaves a carriage return here, which would become part of
        // the id, and so of a file name, when the id is the last column.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (header) {
            header = false;
            continue;
        }
        const auto a = line.find(',');
        if (a == std::string::npos) continue;
        const auto b = line.find(',', a + 1);
        // Without a second comma the id runs to the end of the line. For "3,slime,40" a is 1 and b
        // is 7, so 5 characters are taken from position 2. Repeated ids are kept, and Creatures
        // skips them.
        std::string id = line.substr(a + 1, b == std::string::npos ? std::string::npos : b - a - 1);
        if (!id.empty()) ids.push_back(id);
    }
    return ids;
}

void ArtBuild::Write(const std::string& resourcePath, const Image& image) {
    PngFile::Write(out_ + "/" + resourcePath + ".png", image);
    // Reached only when the write did not throw. A sheet counts as one picture, and the text files
    // are not counted.
    ++written_;
}

void ArtBuild::WriteSheet(const std::string& resourcePath, const std::vector<Image>& cells) {
    // The first cell sets the size for the whole sheet, so the list must not be empty and the
    // cells must be of equal size. Eight cells of 96 by 96 give a 768 by 96 sheet and the line
    // "grid 96 96 8".
    const int w = cells.front().Width(), h = cells.front().Height();
    Image sheet(w * static_cast<int>(cells.size()), h);
    for (std::size_t i = 0; i < cells.size(); ++i) sheet.Paste(cells[i], static_cast<int>(i) * w, 0);
    Write(resourcePath, sheet);
    // The engine's sheet description: equal cells left to right, in stored order.
    std::ofstream(out_ + "/" + resourcePath + ".sheet.txt") << "grid " << w << ' ' << h << ' ' << cells.size() << '\n';
}

// The one border width is written four times, once for each side.
void ArtBuild::WriteSliced(const std::string& resourcePath, const Image& image, int border) {
    Write(resourcePath, image);
    std::ofstream(out_ + "/" + resourcePath + ".slice.txt") << "border " << border << ' ' << border << ' ' << border << ' '
                                                            << border << '\n';
}

void ArtBuild::Creatures(const std::vector<CreatureLook>& looks) {
    // Serves twice: it finds an id described more than once before any creature is drawn, and
    // later tells which table ids already have a picture.
    std::set<std::string> done;
    for (const auto& s : looks) {
        if (!done.insert(s.id).second) throw std::runtime_error("enemies.txt: enemy \"" + s.id + "\" is described twice");
    }
    CreatureArtist artist;
    for (const auto& s : looks) Write("image/enemy/img_enemy_" + s.id, artist.Draw(s).Scaled(kCreatureScale));
    for (const auto& id : EnemyIds(tables_ + "/enemydata.txt")) {
        if (done.count(id)) continue;
        std::fprintf(stderr, "artgen: warning: enemy \"%s\" has no description in enemies.txt; drawing a stand-in\n",
                     id.c_str());
        Write("image/enemy/img_enemy_" + id, artist.Draw(Fallback(id)).Scaled(kCreatureScale));
        // The table may name an id in several rows; this keeps the later ones from warning and
        // drawing again.
        done.insert(id);
    }
}

void ArtBuild::Faces(const std::vector<FaceLook>& faces) {
    FaceArtist artist;
    for (const auto& f : faces) {
        Write("image/faces/cst_" + f.id, artist.Draw(f, 48, true).Scaled(2));
        // Two ids also get a large portrait. The file names differ in case, face_Lume and
        // face_vekkel, and whoever loads them must use the same spelling.
        if (f.id == "lume") Write("image/faces/face_Lume", artist.Draw(f, 64, false).Scaled(3));
        if (f.id == "vekkel") Write("image/faces/face_vekkel", artist.Draw(f, 64, false).Scaled(3));
    }
    Write("image/faces/cst_empty", artist.DrawEmpty(48).Scaled(2));
}

void ArtBuild::Icons() {
    IconArtist icons;
    std::vector<Image> items, signs, ailments;
    // The loop index becomes the cell's place in the sheet, so item kind c is found at cell c in
    // both item sheets.
    for (int c = 0; c < 8; ++c) {
        items.push_back(icons.ItemIcon(c, 24).Scaled(2));
        signs.push_back(icons.ItemSign(c).Scaled(4));
    }
    for (int k = 0; k < 4; ++k) ailments.push_back(icons.AilmentIcon(k).Scaled(2));
    WriteSheet("image/icon_items", items);
    WriteSheet("image/sp_sign_items", signs);
    WriteSheet("image/faces/sp_badst", ailments);
    for (const char* kind : IconArtist::kSigns) Write(std::string("image/sign/sp_sign_") + kind, icons.CellSign(kind).Scaled(4));
    Write("image/dungeon/sp_farrow", icons.Compass().Scaled(3));
    // Cell 0 is the detector drawn with true, cell 1 the one drawn with false.
    WriteSheet("image/dungeon/sp_itemdetect", {icons.ItemDetector(true).Scaled(2), icons.ItemDetector(false).Scaled(2)});
}

void ArtBuild::Interface() {
    InterfaceArtist ui;
    // Takes the border from the same object as the image, so the two cannot drift apart.
    auto sliced = [this](const std::string& path, const InterfaceArtist::Sliced& s) { WriteSliced(path, s.image, s.border); };
    sliced("image/ui/window", ui.Window(false));
    sliced("image/ui/window_dark", ui.Window(true));
    for (const char* look : {"normal", "pressed", "disabled"}) sliced(std::string("image/ui/button_") + look, ui.Button(look));
    sliced("image/ui/panel", ui.Panel());
    sliced("image/ui/highlight", ui.Highlight());
    sliced("image/ui/itemrow", ui.ItemRow());
    sliced("image/dungeon/sp_balloon", ui.Balloon());
    Write("image/ui/hpbar_back", ui.HpBarBack());
    Write("image/ui/hpbar_fill", ui.HpBarFill(Ramp::Parse("#50d070")));
    Write("image/ui/hpbar_fill_enemy", ui.HpBarFill(Ramp::Parse("#e04848")));
    Write("image/ui/band", ui.Band());
    Write("image/ui/cursor", ui.Cursor());
    Write("image/ui/fade", ui.Fade());
    Write("image/ui/mapchip", ui.MapChip());
    Write("image/dungeon/touchGuideA", ui.TouchGuide(true));
    Write("image/dungeon/touchGuideB", ui.TouchGuide(false));
    for (const char* d : {"front", "left", "right"}) Write(std::string("image/dungeon/bt_") + d, ui.WalkButton(d));
    Write("image/dungeon/panel_floor", ui.FloorPanel());
    Write("image/dungeon/btarea", ui.MenuBackdrop());
    Write("image/ui/loading", ui.LoadingBack());
    Write("image/ui/title_back", TitleArtist().Draw());
    // The strip is cut into 96-pixel frames and put together again by WriteSheet, which adds the
    // grid description. Frame 3 starts at x = 288. The 8 here must match the loop below.
    Image frames = ui.LoadingFrames(8);
    std::vector<Image> cells;
    for (int i = 0; i < 8; ++i) cells.push_back(frames.Cropped(i * 96, 0, 96, 96));
    WriteSheet("image/ui/loading_run", cells);
}

void ArtBuild::Textures() {
    TextureArtist textures;
    for (const auto& name : TextureArtist::Names()) Write("image/material/" + name, textures.Draw(name).Scaled(2));
}

int ArtBuild::Run() {
    // Read every description first: a broken one stops the build and leaves the pictures of
    // the last good build in place.
    const auto creatures = CreatureBook::Load(source_ + "/enemies.txt");
    const auto faces = FaceBook::Load(source_ + "/faces.txt");
    // Every picture under image/ is ours: start clean, so a renamed one leaves nothing stale.
    std::filesystem::remove_all(out_ + "/image");
    Creatures(creatures);
    Faces(faces);
    Icons();
    Interface();
    Textures();
    // The count belongs to the object and is not reset, so a second Run returns the sum of both.
    return written_;
}
