// Once-only reports of missing assets.
#include "engine/res/MissingAssetLog.h"

#include <set>

#include "engine/core/Log.h"

namespace engine {

bool MissingAssetLog::Report(const std::string& kind, const std::string& name) {
    static std::set<std::string> seen;
    // The kind is part of the key, so one name missing as two kinds is logged once for each.
    if (!seen.insert(kind + ":" + name).second) return false;
    Log::Warning(kind + " not found: " + name);
    return true;
}

}  // namespace engine
