// A cache of loaded resources by name. Entries nobody else holds any more can be unloaded.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace engine {

template <class T>
class ResourceCache {
public:
    std::shared_ptr<T> Find(const std::string& name) const {
        auto it = entries_.find(name);
        return it == entries_.end() ? nullptr : it->second;
    }
    void Put(const std::string& name, std::shared_ptr<T> value) { entries_[name] = std::move(value); }
    // The cached entry, or the loader's result (cached unless it is null).
    std::shared_ptr<T> GetOrLoad(const std::string& name, const std::function<std::shared_ptr<T>()>& loader) {
        if (auto found = Find(name)) return found;
        auto loaded = loader();
        if (loaded) entries_[name] = loaded;
        return loaded;
    }
    // Drops every entry that only the cache still holds; returns how many.
    std::size_t UnloadUnused() {
        std::size_t n = 0;
        for (auto it = entries_.begin(); it != entries_.end();) {
            if (it->second.use_count() == 1) {
                it = entries_.erase(it);
                ++n;
            } else {
                ++it;
            }
        }
        return n;
    }
    void Clear() { entries_.clear(); }
    std::size_t Size() const { return entries_.size(); }

private:
    std::map<std::string, std::shared_ptr<T>> entries_;
};

}  // namespace engine
