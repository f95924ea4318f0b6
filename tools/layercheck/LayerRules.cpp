// The layer order of the tree.
#include "LayerRules.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

// Lowest first: a folder may include the folders before it, never those after it. The back
// ends share the last place; they include their common part, never each other.
constexpr std::array<std::string_view, 9> kEngine{"core",  "platform", "res", "audio", "render",
                                                  "input", "ui",       "script", "backend"};
constexpr std::array<std::string_view, 3> kBackends{"common", "headless", "sdl"};
// Above the engine, lowest first. The dungeon and the menus share a rank: the dungeon scene
// and the battle open the windows, and the windows act on the floor, the battle and the party
// panels, so each includes the other.
constexpr std::array<std::string_view, 5> kGame{"core", "dungeon", "menus", "scenes", "app"};
constexpr std::array<int, 5> kGameRank{0, 1, 1, 2, 3};
// The folders of tests/ besides the tests of a layer (one per game layer, "engine" and
// "tools"): the shared support (of every test, and of the tests of the game's layers) and
// the display tests.
constexpr std::array<std::string_view, 3> kTestsShared{"support", "coresupport", "display"};

template <std::size_t N>
int IndexOf(const std::array<std::string_view, N>& list, std::string_view name) {
    const auto it = std::find(list.begin(), list.end(), name);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

std::vector<std::string_view> Split(std::string_view path) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        parts.push_back(path.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

bool StartsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }
bool IsEngine(const std::string& area) { return StartsWith(area, "engine/"); }
bool IsBackend(const std::string& area) { return StartsWith(area, "engine/backend/"); }
bool IsGame(const std::string& area) { return IndexOf(kGame, area) >= 0; }
int GameRank(const std::string& area) { return kGameRank[static_cast<std::size_t>(IndexOf(kGame, area))]; }
int EngineRank(const std::string& area) { return IndexOf(kEngine, Split(area)[1]); }

// The rules of a layer itself; `from` is an engine folder, "engine" (any of them, for the
// engine's tests), a game layer, "tests/support" or "tools".
std::string BrokenFor(const std::string& from, const std::string& to) {
    if (from == to) return "";
    if (from == "engine" || IsEngine(from)) {
        if (IsGame(to)) return "the engine knows nothing of the game";
        if (!IsEngine(to)) return "the engine includes only the engine";
        if (from == "engine") return "";
        if (EngineRank(to) > EngineRank(from)) return from + " sits below " + to + " (" + LayerRules::EngineOrder() + ")";
        if (IsBackend(from) && IsBackend(to) && to != "engine/backend/common")
            return from == "engine/backend/common" ? "engine/backend/common serves every back end and includes none of them"
                                                   : "back ends do not include each other";
        return "";
    }
    if (IsGame(from)) {
        if (IsBackend(to))
            return from == "app" ? "" : "only the program (app) chooses a back end; " + from + " runs on any";
        if (IsEngine(to)) return "";
        if (IsGame(to))
            return GameRank(to) > GameRank(from)
                       ? from + " sits below " + to + " (" + LayerRules::GameOrder() + ")"
                       : "";
        return "the game includes only the engine and its own lower layers";
    }
    if (from == "tests/support")
        return IsEngine(to) ? "" : "tests/support serves the tests of every layer and includes only the engine";
    if (from == "tools")
        return IsEngine(to) || IsGame(to) || to == "tools" ? "" : "tools include only the engine, the game and tools";
    return "";
}

}  // namespace

std::optional<std::string> LayerRules::AreaOf(std::string_view path) {
    const std::vector<std::string_view> parts = Split(path);
    if (parts.size() < 2) return "";
    const std::string_view top = parts[0];
    if (top == "engine") {
        if (parts.size() < 3) return std::nullopt;
        if (parts[1] == "backend") {
            if (parts.size() < 4 || IndexOf(kBackends, parts[2]) < 0) return std::nullopt;
            return "engine/backend/" + std::string(parts[2]);
        }
        if (IndexOf(kEngine, parts[1]) < 0) return std::nullopt;
        return "engine/" + std::string(parts[1]);
    }
    if (IndexOf(kGame, top) >= 0) return std::string(top);
    if (top == "tests") {
        const std::string_view folder = parts.size() < 3 ? "" : parts[1];
        const bool placed = IndexOf(kGame, folder) >= 0 || folder == "engine" || folder == "tools" ||
                            IndexOf(kTestsShared, folder) >= 0;
        if (!placed) return std::nullopt;
        return "tests/" + std::string(parts[1]);
    }
    if (top == "bench" || top == "fuzz" || top == "tools") return std::string(top);
    return "";
}

std::string LayerRules::Broken(const std::string& from, const std::string& to) {
    if (from == to || from == "tests/display" || from == "bench" || from == "fuzz") return "";
    if (from == "tests/coresupport") {
        if (to == "tests/support") return "";
        const std::string reason = BrokenFor("core", to);
        return reason.empty() ? "" : "tests/coresupport may include what core may, and tests/support: " + reason;
    }
    if (StartsWith(from, "tests/") && from != "tests/support") {
        if (to == "tests/support") return "";
        const std::string layer = from.substr(6);
        if (to == "tests/coresupport") {
            return BrokenFor(layer, "core").empty() ? ""
                                                    : "tests/coresupport serves the tests of core and the layers above it";
        }
        const std::string reason = BrokenFor(layer, to);
        return reason.empty() ? "" : from + " may include what " + layer + " may, and tests/support: " + reason;
    }
    return BrokenFor(from, to);
}

std::string LayerRules::EngineOrder() {
    std::string out;
    for (std::string_view name : kEngine) out.append(out.empty() ? "" : " < ").append(name);
    return out;
}
std::string LayerRules::GameOrder() {
    std::string out = "engine";
    for (std::size_t i = 0; i < kGame.size(); ++i)
        out += (i > 0 && kGameRank[i] == kGameRank[i - 1] ? ", " : " < ") + std::string(kGame[i]);
    return out;
}
