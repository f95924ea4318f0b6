// Loading sprites and sheets by path.
#include "engine/res/Sprites.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/res/MissingAssetLog.h"
#include "engine/res/Resources.h"

namespace engine {

namespace {

// Exactly one of the two is filled once LoadSheet has returned the entry; Load relies on this when
// it calls front().
struct SheetEntry {
    std::vector<std::shared_ptr<Sprite>> sprites;
    std::shared_ptr<Sprite> missing;  // set when the picture could not be loaded or has no sprites
};

std::shared_ptr<SheetEntry> Missing(const std::string& key) {
    auto entry = std::make_shared<SheetEntry>();
    entry->missing = std::make_shared<Sprite>();
    entry->missing->name = key;
    return entry;
}

struct State {
    Sprites::Decoder decoder;
    std::map<std::string, std::shared_ptr<SheetEntry>> cache;
    std::vector<std::shared_ptr<SpriteRequest>> pending;
    bool registered = false;
};

State& S() {
    static State s;
    if (!s.registered) {
        // Set before registering, so that a call to S() from the unloader finds the flag and does
        // not register again.
        s.registered = true;
        Resources::Current().AddUnloader([] { Sprites::UnloadUnused(); });
    }
    return s;
}

// Returns the cached entry or builds one. The inner lambda is called at once, so that all its
// returns, failures included, pass through the single store into the cache at the end.
std::shared_ptr<SheetEntry> LoadSheet(std::string_view path) {
    const std::string key(path);
    if (auto it = S().cache.find(key); it != S().cache.end()) return it->second;
    auto made = [&]() -> std::shared_ptr<SheetEntry> {
        const auto file = Resources::Current().Resolve(path, {".png"});
        if (!file) {
            MissingAssetLog::Report("picture", key);
            return Missing(key);
        }
        auto tex = std::make_shared<Texture>();
        tex->name = key;
        // Without a decoder the texture gets its size only, which is enough to cut the cells.
        const bool ok = S().decoder ? S().decoder(*file, *tex) : Sprites::ReadPngSize(*file, tex->width, tex->height);
        if (!ok) {
            // The different kind gives this failure its own message and its own once-only key
            // beside "picture".
            MissingAssetLog::Report("readable picture", key);
            return Missing(key);
        }
        auto entry = std::make_shared<SheetEntry>();
        const std::string base = std::filesystem::path(key).filename().string();
        std::vector<PixelRect> cells;
        std::vector<std::string> names;
        if (const auto sheet = Resources::Current().Resolve(path, {".sheet.txt"})) {
            // If the sheet file exists but cannot be read or yields no cell, cells stays empty and
            // the picture counts as missing; it does not fall back to one whole sprite.
            if (auto text = Resources::ReadTextFile(*sheet)) cells = Sprites::ParseSheet(*text, tex->width, tex->height, base, &names);
        } else {
            cells.push_back({0, 0, tex->width, tex->height});
            names.push_back(base);
        }
        int border[4] = {0, 0, 0, 0};
        if (const auto slice = Resources::Current().Resolve(path, {".slice.txt"})) {
            // ParseSlice writes to border only when it succeeds, so a bad slice file leaves all
            // four at 0 and the sprites stretch as a whole.
            if (auto text = Resources::ReadTextFile(*slice)) Sprites::ParseSlice(*text, base, border);
        }
        for (std::size_t i = 0; i < cells.size(); ++i) {
            auto s = std::make_shared<Sprite>();
            // ParseSheet adds a name with each cell, so both vectors have the same length and
            // share the index.
            s->name = names[i];
            s->texture = tex;
            s->rect = cells[i];
            s->borderLeft = border[0];
            s->borderTop = border[1];
            s->borderRight = border[2];
            s->borderBottom = border[3];
            entry->sprites.push_back(std::move(s));
        }
        if (entry->sprites.empty()) return Missing(key);
        return entry;
    }();
    S().cache[key] = made;
    return made;
}

}  // namespace

void Sprites::SetDecoder(Decoder decoder) { S().decoder = std::move(decoder); }

std::shared_ptr<Sprite> Sprites::Load(std::string_view path) {
    auto entry = LoadSheet(path);
    return entry->missing ? entry->missing : entry->sprites.front();
}

std::vector<std::shared_ptr<Sprite>> Sprites::LoadAll(std::string_view path) {
    // A missing entry has an empty list, so the placeholder sprite that Load gives does not appear
    // here.
    return LoadSheet(path)->sprites;
}

std::shared_ptr<SpriteRequest> Sprites::LoadAsync(std::string_view path) {
    auto r = std::make_shared<SpriteRequest>();
    r->path = std::string(path);
    S().pending.push_back(r);
    return r;
}

void Sprites::Poll() {
    // The list is taken out first, so a request added while these load waits for the next Poll and
    // cannot disturb the loop.
    auto due = std::move(S().pending);
    S().pending.clear();
    for (auto& r : due) {
        r->sprite = Load(r->path);
        r->isDone = true;
    }
}

std::size_t Sprites::UnloadUnused() {
    // A sheet is unused when nobody holds any of its sprites or their picture.
    std::size_t n = 0;
    auto& cache = S().cache;
    for (auto it = cache.begin(); it != cache.end();) {
        const SheetEntry& entry = *it->second;
        // A count of 1 is the cache's own reference. Once a missing entry is dropped, the next
        // Load looks for the file again.
        bool held = entry.missing && entry.missing.use_count() > 1;
        // Three sprites in use by nobody have a count of 1 each and their picture a count of 3; a
        // picture count of 4 means someone outside holds it.
        for (const auto& sp : entry.sprites) held |= sp.use_count() > 1;
        // Each sprite holds the picture once; any other holder keeps the sheet.
        if (!entry.sprites.empty())
            held |= entry.sprites.front()->texture.use_count() > static_cast<long>(entry.sprites.size());
        if (held) {
            ++it;
        } else {
            it = cache.erase(it);
            ++n;
        }
    }
    return n;
}

std::vector<PixelRect> Sprites::ParseSheet(std::string_view text, int width, int height,
                                           const std::string& pictureName, std::vector<std::string>* names) {
    std::vector<PixelRect> cells;
    std::istringstream in{std::string(text)};
    std::string line;
    int lineNo = 0;
    auto warn = [&](const std::string& what) {
        Log::Warning("sheet of " + pictureName + ", line " + std::to_string(lineNo) + ": " + what);
    };
    auto add = [&](std::string name, PixelRect r) {
        // Clip to the picture; a cell left empty is dropped.
        const int x0 = std::max(r.x, 0), y0 = std::max(r.y, 0);
        // In a picture 100 wide, x -4 with width 16 gives x0 0 and x1 12, so the cell keeps 12
        // pixels. A zero or negative size fails the next test and is dropped.
        const int x1 = std::min(r.x + r.width, width), y1 = std::min(r.y + r.height, height);
        if (x1 <= x0 || y1 <= y0) {
            warn("cell outside the picture");
            return;
        }
        cells.push_back({x0, y0, x1 - x0, y1 - y0});
        if (names) names->push_back(std::move(name));
    };
    while (std::getline(in, line)) {
        ++lineNo;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::istringstream ls(line);
        std::string first;
        // A failed read of the first word means a blank line.
        if (!(ls >> first) || first[0] == '#') continue;
        if (first == "grid") {
            int cw = 0, ch = 0, count = -1;
            if (!(ls >> cw >> ch) || cw <= 0 || ch <= 0) {
                warn("grid needs a cell width and height");
                continue;
            }
            // A failed read may have overwritten count with 0, which would mean no cells, so it is
            // put back to -1 for no limit.
            if (!(ls >> count)) count = -1;
            int i = 0;
            // Only whole cells are taken: a width of 100 with cells of 32 gives columns at 0, 32
            // and 64 and leaves the last 4 pixels. The break leaves just the inner loop; the
            // remaining rows then stop at their first cell.
            for (int y = 0; y + ch <= height; y += ch)
                for (int x = 0; x + cw <= width; x += cw) {
                    if (count >= 0 && i >= count) break;
                    add(pictureName + "_" + std::to_string(i++), {x, y, cw, ch});
                }
            continue;
        }
        PixelRect r;
        // The name is a single word, as the numbers are read straight after it. Anything following
        // the fourth number is ignored.
        if (!(ls >> r.x >> r.y >> r.width >> r.height)) {
            warn("expected name x y width height");
            continue;
        }
        add(first, r);
    }
    return cells;
}

bool Sprites::ParseSlice(std::string_view text, const std::string& pictureName, int border[4]) {
    std::istringstream in{std::string(text)};
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream ls(line);
        std::string word;
        if (!(ls >> word) || word[0] == '#') continue;
        int b[4];
        // The order of the tests matters: if a number fails to read, the rest of b is unset, and
        // the && stops before it is looked at.
        if (word == "border" && (ls >> b[0] >> b[1] >> b[2] >> b[3]) && b[0] >= 0 && b[1] >= 0 && b[2] >= 0 && b[3] >= 0) {
            std::copy(b, b + 4, border);
            return true;
        }
        // Only the first line that is neither blank nor a comment counts; if it is not a valid
        // border line, the search ends with the warning.
        break;
    }
    Log::Warning("slice file of " + pictureName + ": expected border left top right bottom");
    return false;
}

bool Sprites::ReadPngSize(const std::filesystem::path& file, int& width, int& height) {
    std::ifstream in(file, std::ios::binary);
    unsigned char h[24];
    // 24 bytes reach to the end of the height: 8 of signature, 4 of chunk length, 4 of chunk type,
    // then width and height with 4 each. A shorter file fails here.
    if (!in.read(reinterpret_cast<char*>(h), sizeof h)) return false;
    static const unsigned char sig[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    if (!std::equal(sig, sig + 8, h) || std::string(reinterpret_cast<char*>(h + 12), 4) != "IHDR") return false;
    auto be = [&](int at) {
        // PNG stores numbers with the highest byte first: 00 00 01 40 is 256 + 64 = 320.
        return static_cast<std::uint32_t>(h[at]) << 24 | static_cast<std::uint32_t>(h[at + 1]) << 16 |
               static_cast<std::uint32_t>(h[at + 2]) << 8 | static_cast<std::uint32_t>(h[at + 3]);
    };
    // A picture larger than any device can hold is a damaged file.
    const std::uint32_t w = be(16), hh = be(20);
    // Tested while still unsigned, so the casts to int below cannot overflow. The outputs are left
    // untouched on each failure.
    if (w == 0 || hh == 0 || w > 16384 || hh > 16384) return false;
    width = static_cast<int>(w);
    height = static_cast<int>(hh);
    return true;
}

}  // namespace engine
