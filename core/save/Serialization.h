// The two JSON wrapper records of the save store. Serialization<T> is the list form, an
// object with the one member "target" holding the list; Serialization<K, V> is the
// dictionary form, the members "keys" and "values" with the dictionary `target` built from
// them (not written itself).
#pragma once
#include <algorithm>
#include <vector>

#include "core/save/JsonRecord.h"
#include "core/save/OrderedDictionary.h"

template <typename... T>
class Serialization;

template <typename T>
class Serialization<T> {
public:
    std::vector<T> target;

    Serialization() = default;
    explicit Serialization(std::vector<T> list) : target(std::move(list)) {}

    JSON_RECORD(Serialization, target)
};

template <typename K, typename V>
class Serialization<K, V> {
public:
    std::vector<K> keys;
    std::vector<V> values;
    OrderedDictionary<K, V> target;

    Serialization() = default;
    // The two lists of a dictionary, in its order; `target` stays empty.
    explicit Serialization(const OrderedDictionary<K, V>& dictionary) {
        keys.reserve(dictionary.Size());
        values.reserve(dictionary.Size());
        for (const auto& [key, value] : dictionary.Entries()) {
            keys.push_back(key);
            values.push_back(value);
        }
    }

    // Builds `target` from the pairs 0 to n - 1, n the shorter of the two lists; the lists
    // are moved into it. False, with `target` empty, when a key is listed twice.
    bool BuildTarget() {
        target.Clear();
        std::size_t count = std::min(keys.size(), values.size());
        target.Reserve(count);
        for (std::size_t i = 0; i < count; ++i) {
            if (!target.Add(keys[i], std::move(values[i]))) {
                target.Clear();
                return false;
            }
        }
        keys.clear();
        values.clear();
        return true;
    }

    JSON_RECORD(Serialization, keys, values)
};
