// Once-only reports of missing assets.
#include "engine/res/MissingAssetLog.h"

#include "engine/core/Log.h"

namespace engine {

std::set<std::string>& MissingAssetLog::Seen() {
    static std::set<std::string> seen;
    return seen;
}

bool MissingAssetLog::Report(const std::string& kind, const std::string& name) {
    if (!Seen().insert(kind + ":" + name).second) return false;
    Log::Warning(kind + " not found: " + name);
    return true;
}

void MissingAssetLog::Forget() { Seen().clear(); }

}  // namespace engine
