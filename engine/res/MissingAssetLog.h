// Reports a missing picture, clip or font once by name: the first time it is asked for it
// is logged as a warning, later requests are silent, so a missing asset never floods the
// log and is drawn or played as nothing.
#pragma once
#include <string>

namespace engine {

class MissingAssetLog {
public:
    // Logs "<kind> not found: <name>" the first time; true when it logged.
    static bool Report(const std::string& kind, const std::string& name);
};

}  // namespace engine
