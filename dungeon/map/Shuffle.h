// The generator's shuffle: each round makes one swap per entry, of two positions drawn
// uniformly (first, then second), so k rounds over n entries draw 2·k·n times. An empty list
// draws nothing.
#pragma once
#include <utility>
#include <vector>

#include "engine/core/Random.h"

template <typename T>
void Shuffle(std::vector<T>& list, int rounds, engine::Random& random) {
    const int n = static_cast<int>(list.size());
    for (int swap = 0; swap < rounds * n; ++swap) {
        const int a = random.Range(0, n);
        const int b = random.Range(0, n);
        std::swap(list[static_cast<std::size_t>(a)], list[static_cast<std::size_t>(b)]);
    }
}
