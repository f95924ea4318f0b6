// A random player that stays inside the game: mostly presses of the buttons a tap can reach,
// walks (the up key held for a while) and turns, now and then a tap anywhere or a stray key.
// It never presses the game's end command, except very rarely (a quit ends a life cleanly).
// Seeded: the same seed plays the same presses on the same screens.
#pragma once
#include <cstdint>
#include <random>

#include "tools/gamedriver/Hands.h"

class RandomPlayer {
public:
    RandomPlayer(Hands& hands, std::uint64_t seed) : hands_(hands), random_(seed) {}

    // Acts for the coming step, from the hook before it.
    void Act();

private:
    int Draw(int below) { return static_cast<int>(random_() % static_cast<std::uint64_t>(below)); }
    void PressSomething();

    Hands& hands_;
    std::mt19937_64 random_;
    int idleFrames_ = 0;      // frames left before the next decision
    int heldFrames_ = 0;      // frames left for the held key
    engine::Key held_ = engine::Key::Up;
    bool holding_ = false;
};
