/*
 * Turns resource paths into files under an ordered list of roots and caches the text ones. Resolve
 * and ListFolder do the searching and put each path through the same check before touching the
 * disk. LoadText builds on Resolve and LoadAllTexts on ListFolder, so both follow the same root
 * order. Loaders of other kinds share the one instance from Current and hook their caches in
 * through AddUnloader. The roots must be set before the first load, as with none nothing is found.
 */
#include "engine/res/Resources.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
#include <utility>

#include "engine/core/Log.h"

namespace engine {
namespace {
// A resource path is relative and never climbs out of its root.
bool IsSafePath(std::string_view path) {
    // An absolute path on the right of the / operator would replace the root instead of extending
    // it, so a leading slash is refused.
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos) return false;
    std::size_t start = 0;
    // Compares whole segments, so "a/../b" is refused while "a..b" passes. For "a/b" start goes 0,
    // 2, 4 and the loop ends as 4 is past the size 3.
    while (start <= path.size()) {
        const auto end = std::min(path.find('/', start), path.size());
        if (path.substr(start, end - start) == "..") return false;
        start = end + 1;
    }
    return true;
}

std::string LastPart(std::string_view path) {
    const auto slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

std::string TrimSlashes(std::string_view folder) {
    while (!folder.empty() && folder.back() == '/') folder.remove_suffix(1);
    return std::string(folder);
}
}  // namespace

Resources& Resources::Current() {
    static Resources resources;
    return resources;
}

void Resources::SetRoots(std::vector<std::filesystem::path> roots) {
    roots_ = std::move(roots);
    // A cached path may mean another file under the new roots. Assets that callers still hold stay
    // valid.
    texts_.Clear();
}

std::optional<std::filesystem::path> Resources::Resolve(std::string_view path,
                                                        const std::vector<std::string>& extensions) const {
    if (!IsSafePath(path)) {
        Log::Error("resources: refused the path \"" + std::string(path) + "\"");
        return std::nullopt;
    }
    std::error_code ec;
    // Roots are the outer loop, so an earlier root wins even with the last extension in the list.
    for (const auto& root : roots_) {
        for (const auto& ext : extensions) {
            // The extension is appended as text, not swapped in, so a dot in the name survives and
            // a double one such as ".sheet.txt" works.
            std::filesystem::path file = root / (std::string(path) + ext);
            if (std::filesystem::is_regular_file(file, ec)) return file;
        }
    }
    return std::nullopt;
}

std::vector<std::string> Resources::ListFolder(std::string_view folder, const std::vector<std::string>& extensions) const {
    const std::string base = TrimSlashes(folder);
    // An empty folder means the roots themselves; IsSafePath would refuse it, hence the separate
    // test.
    if (!base.empty() && !IsSafePath(base)) {
        Log::Error("resources: refused the folder \"" + base + "\"");
        return {};
    }
    std::map<std::string, std::string> byName;
    std::error_code ec;
    for (const auto& root : roots_) {
        const std::filesystem::path dir = base.empty() ? root : root / base;
        if (!std::filesystem::is_directory(dir, ec)) continue;
        for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
            if (!entry.is_regular_file(ec)) continue;
            const std::string ext = entry.path().extension().string();
            if (std::find(extensions.begin(), extensions.end(), ext) == extensions.end()) continue;
            const std::string name = entry.path().stem().string();
            // emplace keeps the first entry, which lets the earlier root win; the map gives the
            // sorted order. Two files that differ only in extension also become one path.
            byName.emplace(name, base.empty() ? name : base + "/" + name);
        }
    }
    std::vector<std::string> paths;
    for (auto& [name, path] : byName) paths.push_back(path);
    return paths;
}

std::string Resources::StripByteOrderMark(std::string text) {
    if (text.size() >= 3 && static_cast<unsigned char>(text[0]) == 0xEF &&
        static_cast<unsigned char>(text[1]) == 0xBB && static_cast<unsigned char>(text[2]) == 0xBF)
        text.erase(0, 3);
    return text;
}

std::optional<std::string> Resources::ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    // An empty file sets the fail bit of the output stream, not of this one, so it is returned as
    // an empty string and not as an error.
    if (in.bad()) return std::nullopt;
    return text.str();
}

std::optional<std::string> Resources::ReadTextFile(const std::filesystem::path& file) {
    std::optional<std::string> text = ReadFile(file);
    if (!text) return std::nullopt;
    return StripByteOrderMark(std::move(*text));
}

std::shared_ptr<const TextAsset> Resources::LoadText(std::string_view path) {
    const std::string key(path);
    if (auto cached = texts_.Find(key)) return cached;
    // Resolve would refuse the path too, but the code below would then add a second message saying
    // the asset is missing.
    if (!IsSafePath(path)) {
        Log::Error("resources: refused the path \"" + key + "\"");
        return nullptr;
    }
    const auto file = Resolve(path, {".txt"});
    if (!file) {
        // Failures are not cached, so each further request searches the roots and logs again.
        Log::Warning("resources: no text asset \"" + key + "\"");
        return nullptr;
    }
    auto text = ReadTextFile(*file);
    if (!text) {
        Log::Error("resources: cannot read " + file->string());
        return nullptr;
    }
    auto asset = std::make_shared<const TextAsset>(TextAsset{LastPart(path), key, std::move(*text)});
    texts_.Put(key, asset);
    return asset;
}

std::vector<std::shared_ptr<const TextAsset>> Resources::LoadAllTexts(std::string_view folder) {
    std::vector<std::shared_ptr<const TextAsset>> assets;
    for (const auto& path : ListFolder(folder, {".txt"}))
        if (auto asset = LoadText(path)) assets.push_back(std::move(asset));
    return assets;
}

void Resources::UnloadUnused() {
    texts_.UnloadUnused();
    // An unloader must not call AddUnloader, since growing the vector would invalidate this loop.
    for (auto& unload : unloaders_) unload();
}

}  // namespace engine
