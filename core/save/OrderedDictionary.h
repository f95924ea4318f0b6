// A dictionary that keeps its keys in the order in which each was first added. Setting an
// existing key changes its value, not its place.
#pragma once
#include <cstddef>
#include <unordered_map>
#include <utility>
#include <vector>

template <typename K, typename V>
class OrderedDictionary {
public:
    using Entry = std::pair<K, V>;

    // Adds the key at the end, or replaces the value of a key already there.
    void Set(const K& key, V value) {
        auto found = index_.find(key);
        if (found != index_.end()) {
            entries_[found->second].second = std::move(value);
            return;
        }
        index_.emplace(key, entries_.size());
        entries_.emplace_back(key, std::move(value));
    }

    // Adds the key at the end; false, changing nothing, when it is there already.
    bool Add(const K& key, V value) {
        if (!index_.emplace(key, entries_.size()).second) return false;
        entries_.emplace_back(key, std::move(value));
        return true;
    }

    const V* Find(const K& key) const {
        auto found = index_.find(key);
        return found == index_.end() ? nullptr : &entries_[found->second].second;
    }

    bool Contains(const K& key) const { return index_.count(key) != 0; }

    bool Remove(const K& key) {
        auto found = index_.find(key);
        if (found == index_.end()) return false;
        std::size_t at = found->second;
        index_.erase(found);
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(at));
        for (auto& [name, position] : index_) {
            if (position > at) --position;
        }
        return true;
    }

    void Clear() {
        entries_.clear();
        index_.clear();
    }

    void Reserve(std::size_t count) {
        entries_.reserve(count);
        index_.reserve(count);
    }

    std::size_t Size() const { return entries_.size(); }
    bool Empty() const { return entries_.empty(); }
    const std::vector<Entry>& Entries() const { return entries_; }

    std::vector<K> Keys() const {
        std::vector<K> keys;
        keys.reserve(entries_.size());
        for (const auto& entry : entries_) keys.push_back(entry.first);
        return keys;
    }

private:
    std::vector<Entry> entries_;
    std::unordered_map<K, std::size_t> index_;
};
