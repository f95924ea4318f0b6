// Registers every template of the game (blocks, sign, minimap chip, floating number, item
// row) under its path, once at start before any scene is built.
#pragma once

namespace engine {
class Templates;
}

class GameTemplates {
public:
    static void RegisterAll(engine::Templates& templates);
    static void RegisterAll();  // into the engine's current registry
};
