// A random player that stays inside the game: mostly presses of the buttons a tap can reach
// (those it has pressed less often more likely, so that it gets around), walks (the up key
// held for a while) and turns, more so while the party can walk, a way out of a window now
// and then, and a few taps anywhere and stray keys. It never presses the game's end command,
// except very rarely (a quit ends a life cleanly). Seeded: the same seed plays the same
// presses on the same screens.
#pragma once
#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "tools/gamedriver/Hands.h"

class RandomPlayer {
public:
    RandomPlayer(Hands& hands, std::uint64_t seed) : hands_(hands), random_(seed) {}

    // Acts for the coming step, from the hook before it.
    void Act();

private:
    int Draw(int below) { return static_cast<int>(random_() % static_cast<std::uint64_t>(below)); }
    void PressSomething(const std::vector<Hands::Reachable>& buttons);
    void Walk();

    Hands& hands_;
    std::mt19937_64 random_;
    int idleFrames_ = 0;      // frames left before the next decision
    int heldFrames_ = 0;      // frames left for the held key
    engine::Key held_ = engine::Key::Up;
    bool holding_ = false;
    std::map<std::string, int> pressed_;  // presses by button name and caption
};
