// The scenes of the game, registered by name, and the one the game opens with.
#pragma once
#include <string>

namespace engine {
class SceneManager;
}

class GameScenes {
public:
    // Registers every scene; returns the name of the first one: the loading scene, or the
    // demonstration scene when `demo` is set.
    static std::string RegisterAll(engine::SceneManager& scenes, bool demo = false);
};
