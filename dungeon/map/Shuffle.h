// The game's shuffles by swaps of two positions drawn uniformly (first, then second): a fixed
// number of swaps (the battle's target choice and its drops), or the generator's rounds of one
// swap per entry, so k rounds over n entries draw 2·k·n times. An empty list draws nothing.
#pragma once
#include <utility>
#include <vector>

#include "engine/core/Random.h"

template <typename T>
void ShuffleSwaps(std::vector<T>& list, int swaps, engine::Random& random) {
    const int n = static_cast<int>(list.size());
    if (n == 0) return;
    for (int swap = 0; swap < swaps; ++swap) {
        const int a = random.Range(0, n);
        const int b = random.Range(0, n);
        std::swap(list[static_cast<std::size_t>(a)], list[static_cast<std::size_t>(b)]);
    }
}

template <typename T>
void Shuffle(std::vector<T>& list, int rounds, engine::Random& random) {
    ShuffleSwaps(list, rounds * static_cast<int>(list.size()), random);
}
