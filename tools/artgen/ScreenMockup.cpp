// Lays the drawn pictures out as the game would at 960 x 540.
#include "ScreenMockup.h"

#include <algorithm>

#include "PngFile.h"
#include "Ramp.h"

// Composes a whole battle screen from finished picture files, painting from back to front so that
// later pastes cover earlier ones. Frames, bars and buttons are first resized by mapping each
// output pixel back to a source pixel, with corners kept at their own size and the middle
// stretched. The screen is saved only after every picture has loaded, so a missing one ends the
// run by an exception before any output is written.
Image ScreenMockup::NineSlice(const Image& src, int border, int w, int h) {
    Image out(w, h);
    auto map = [border](int v, int outSize, int srcSize) {
        if (v < border) return v;
        // Counts back from the far edge: with a 48-pixel source and 236-pixel output, 235 maps to
        // 47.
        if (v >= outSize - border) return srcSize - (outSize - v);
        // For that source with border 16, the middle 16 pixels spread over 204, so output 118
        // reads 16 + 102 * 16 / 204 = 24. A source without a middle is treated as having one pixel
        // there.
        const int inner = std::max(1, srcSize - 2 * border), span = std::max(1, outSize - 2 * border);
        return border + (v - border) * inner / span;
    };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) out.Set(x, y, src.Get(map(x, w, src.Width()), map(y, h, src.Height())));
    return out;
}

void ScreenMockup::Make(const std::string& dir, const std::string& output) {
    auto load = [&](const std::string& path) { return PngFile::Read(dir + "/image/" + path + ".png"); };
    Image screen(960, 540, Rgba{0, 0, 0, 255});
    // Walls and floor of the first depth band, darkened with distance.
    const Image wall = load("material/mt_wall_stone"), floor = load("material/mt_floor_stone");
    for (int y = 0; y < 540; ++y)
        for (int x = 0; x < 960; ++x) {
            const bool isFloor = y > 330;
            const Image& t = isFloor ? floor : wall;
            Rgba c = t.Get(x % t.Width(), y % t.Height());
            // The floor brightens towards the viewer, from about 0.35 at row 331 to 0.85 at the
            // bottom, while the wall stays at 0.55.
            const float fade = isFloor ? 0.35f + 0.5f * (y - 330) / 210.0f : 0.55f;
            screen.Set(x, y, Ramp::Scale(c, fade));
        }
    // The battle window.
    screen.Paste(NineSlice(load("ui/window_dark"), 24, 900, 330), 30, 14);
    const char* enemies[] = {"garvoika", "protovekkelboss", "itazurayousei"};
    const int ex[] = {110, 330, 640};
    for (int i = 0; i < 3; ++i) {
        const Image e = load(std::string("enemy/img_enemy_") + enemies[i]);
        // Centres each enemy in a slot 220 wide and measures its top up from row 320, so pictures
        // of different heights stand on one line.
        screen.Paste(e, ex[i] + (220 - e.Width()) / 2, 320 - e.Height());
    }
    screen.Paste(NineSlice(load("ui/hpbar_back"), 4, 160, 16), 140, 306);
    // Inset by 2 pixels on each side of the bar's back, and pasted after it so that it stays
    // visible.
    screen.Paste(NineSlice(load("ui/hpbar_fill_enemy"), 2, 100, 12), 142, 308);
    const Image ailments = load("faces/sp_badst");
    screen.Paste(ailments.Cropped(32, 0, 32, 32), 140, 270);
    // Party panels.
    const char* party[] = {"lume", "zelbra", "vekkel"};
    const int fills[] = {156, 60, 20};
    for (int i = 0; i < 3; ++i) {
        const int x = 24 + i * 250, y = 400;
        screen.Paste(NineSlice(load("ui/panel"), 16, 236, 128), x, y);
        screen.Paste(load(std::string("faces/cst_") + party[i]), x + 12, y + 16);
        screen.Paste(NineSlice(load("ui/hpbar_back"), 4, 112, 16), x + 114, y + 84);
        // Converts a fill out of 156 to the 108 pixels inside the 112-wide back. Multiplying first
        // keeps the integer precision: 60 gives 41 and 20 gives 13, where dividing first would
        // give 0.
        screen.Paste(NineSlice(load("ui/hpbar_fill"), 2, fills[i] * 108 / 156, 12), x + 116, y + 86);
        if (i == 1) screen.Paste(ailments.Cropped(0, 0, 32, 32), x + 114, y + 20);
        if (i == 2) {
            screen.Paste(ailments.Cropped(64, 0, 32, 32), x + 114, y + 20);
            screen.Paste(ailments.Cropped(96, 0, 32, 32), x + 148, y + 20);
        }
    }
    // Uses the same position and size as the first party panel, so it must change together with
    // the panel layout above.
    screen.Paste(NineSlice(load("ui/highlight"), 16, 236, 128), 24, 400);
    screen.Paste(NineSlice(load("dungeon/sp_balloon"), 32, 210, 68), 290, 336);
    // Commands at the right.
    const char* looks[] = {"normal", "normal", "pressed", "disabled"};
    // The step of 52 equals the button height, so the four buttons stack without gaps.
    for (int i = 0; i < 4; ++i)
        screen.Paste(NineSlice(load(std::string("ui/button_") + looks[i]), 24, 176, 52), 772, 330 + i * 52);
    screen.Paste(load("dungeon/panel_floor"), 760, 22);
    screen.Paste(load("dungeon/sp_farrow"), 640, 6);
    screen.Paste(load("dungeon/sp_itemdetect").Cropped(0, 0, 48, 48), 590, 30);
    screen.Paste(load("ui/cursor"), 900, 318);
    PngFile::Write(output, screen);
}
