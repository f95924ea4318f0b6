// Loading sound clips by path.
#include "engine/res/AudioClips.h"

#include <set>
#include <utility>

#include "engine/res/MissingAssetLog.h"
#include "engine/res/Resources.h"

namespace engine {

namespace {
const std::vector<std::string> kExtensions{".wav", ".ogg"};
AudioClips::Preparer g_preparer = nullptr;
}  // namespace

ResourceCache<AudioClip>& AudioClips::Cache() {
    static ResourceCache<AudioClip> cache;
    // The initialiser of this static runs once, on the first call. AddUnloader only stores the
    // lambda, so its own call to Cache() happens later, when both statics are ready.
    static const bool registered = [] {
        Resources::Current().AddUnloader([] { Cache().UnloadUnused(); });
        return true;
    }();
    (void)registered;
    return cache;
}

std::shared_ptr<AudioClip> AudioClips::Load(std::string_view path) {
    // Keys are never taken out again, so a path that failed once gives nullptr until the program
    // ends, even after SetRoots.
    static std::set<std::string> failed;  // read once, reported once
    const std::string key(path);
    if (auto found = Cache().Find(key)) return found;
    if (failed.count(key)) return nullptr;
    const auto file = Resources::Current().Resolve(path, kExtensions);
    if (!file) {
        failed.insert(key);
        MissingAssetLog::Report("sound clip", key);
        return nullptr;
    }
    auto clip = AudioClip::FromFile(*file);
    if (!clip) {
        // FromFile has already logged the reason, so nothing is reported here.
        failed.insert(key);
        return nullptr;
    }
    // Runs only for a fresh read: a cached clip is returned above and does not reach a preparer
    // set later.
    if (g_preparer) g_preparer(*clip);
    Cache().Put(key, clip);
    return clip;
}

std::vector<std::shared_ptr<AudioClip>> AudioClips::LoadAll(std::string_view folder) {
    std::vector<std::shared_ptr<AudioClip>> out;
    for (const auto& path : Resources::Current().ListFolder(folder, kExtensions))
        if (auto c = Load(path)) out.push_back(std::move(c));
    return out;
}

std::size_t AudioClips::UnloadUnused() { return Cache().UnloadUnused(); }

AudioClips::Preparer AudioClips::SetPreparer(Preparer preparer) { return std::exchange(g_preparer, preparer); }

}  // namespace engine
