// The layers of the source tree and which may include which. Every file belongs to an area
// named by its folder: an engine folder ("engine/ui", "engine/backend/sdl"), a game layer
// ("core" ... "app"), the tests of one of those ("tests/core"), the shared test support,
// the display tests, the benchmarks, the fuzz targets or the tools. A file may include its
// own area and the areas its rules allow; everything else is a violation with a one-line
// reason.
#pragma once
#include <optional>
#include <string>
#include <string_view>

class LayerRules {
public:
    // The area of a file by its path relative to the tree's root, "" for a file outside
    // the checked code (assets, scripts, documentation). An engine or test folder that has
    // no place in the order yet gives nullopt: it must be placed before it is checked.
    static std::optional<std::string> AreaOf(std::string_view path);
    // Why a file of area `from` must not include one of area `to`; "" when it may.
    static std::string Broken(const std::string& from, const std::string& to);
    // The orders the reasons quote.
    static std::string EngineOrder();
    static std::string GameOrder();
};
