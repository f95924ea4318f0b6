// Resources by path under a list of asset roots (searched in order; the first root that has
// a file wins). A resource path has no extension: "data/items" is the file
// "data/items.txt" under a root. Text assets are cached by path. Loaders of other kinds
// (sprites, clips) find their files through Resolve and ListFolder and keep their own
// ResourceCache, registering an unloader so that UnloadUnused reaches them.
#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/res/ResourceCache.h"
#include "engine/res/TextAsset.h"

namespace engine {

class Resources {
public:
    static Resources& Current();

    void SetRoots(std::vector<std::filesystem::path> roots);
    const std::vector<std::filesystem::path>& Roots() const { return roots_; }

    // The file of a resource path with one of the extensions (".txt", ".png", ...) under
    // the first root that has it.
    std::optional<std::filesystem::path> Resolve(std::string_view path, const std::vector<std::string>& extensions) const;
    // Every file directly in a folder across all roots whose extension is one of those
    // given, as resource paths ("Audio/SE/click"), sorted by name; a name found under an
    // earlier root hides the same name under a later one.
    std::vector<std::string> ListFolder(std::string_view folder, const std::vector<std::string>& extensions) const;

    // A text asset, or nullptr (logged as a warning) when no root has it.
    std::shared_ptr<const TextAsset> LoadText(std::string_view path);
    // Every text asset of a folder, sorted by name.
    std::vector<std::shared_ptr<const TextAsset>> LoadAllTexts(std::string_view folder);

    // Drops cached resources nobody holds, here and in every registered cache.
    void UnloadUnused();
    void AddUnloader(std::function<void()> unloader) { unloaders_.push_back(std::move(unloader)); }

    // Reads a whole file as it stands; none when it cannot be opened or read.
    static std::optional<std::string> ReadFile(const std::filesystem::path& file);
    // Reads a whole file as text, dropping a leading UTF-8 byte-order mark.
    static std::optional<std::string> ReadTextFile(const std::filesystem::path& file);
    static std::string StripByteOrderMark(std::string text);

private:
    std::vector<std::filesystem::path> roots_;
    ResourceCache<const TextAsset> texts_;
    std::vector<std::function<void()>> unloaders_;
};

}  // namespace engine
