// What a mesh is drawn with: a texture (none = plain white) and a tint multiplied into it.
#pragma once
#include <memory>
#include <string>

#include "engine/render/Color.h"
#include "engine/res/Texture.h"

namespace engine {

class Material {
public:
    std::string name;
    std::shared_ptr<Texture> texture;
    Color tint = Color::White();

    Material() = default;
    Material(std::string n, std::shared_ptr<Texture> t, Color c = Color::White())
        : name(std::move(n)), texture(std::move(t)), tint(c) {}
};

}  // namespace engine
