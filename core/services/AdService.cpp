/*
 * Chooses the advertising service by a run-time platform test, so both kinds are compiled in;
 * `host` matters only on Android.
 */
#include "core/services/AdService.h"

#include "core/services/NoAdService.h"
#include "core/services/PlaceholderAdService.h"
#include "engine/platform/Platform.h"

std::unique_ptr<AdService> AdService::ForPlatform(engine::SceneObject& host) {
    if (engine::Platform::IsAndroid()) return std::make_unique<PlaceholderAdService>(host);
    return std::make_unique<NoAdService>();
}
