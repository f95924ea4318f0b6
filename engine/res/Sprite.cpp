// Sprites: rectangles of pictures.
#include "engine/res/Sprite.h"

namespace engine {

std::shared_ptr<Sprite> Sprite::WholeOf(std::shared_ptr<Texture> texture, std::string name) {
    auto s = std::make_shared<Sprite>();
    s->name = std::move(name);
    // The size must be read before the next line moves the texture away. Without a texture the
    // rectangle is empty and IsMissing holds.
    s->rect = {0, 0, texture ? texture->width : 0, texture ? texture->height : 0};
    s->texture = std::move(texture);
    return s;
}

void Sprite::Uv(float& u0, float& v0, float& u1, float& v1) const {
    // The 1.0 avoids a division by zero. With a 200 pixel wide picture, x 50 and width 100 give u0
    // 0.25 and u1 0.75.
    const float w = texture && texture->width > 0 ? static_cast<float>(texture->width) : 1.0f;
    const float h = texture && texture->height > 0 ? static_cast<float>(texture->height) : 1.0f;
    u0 = static_cast<float>(rect.x) / w;
    v0 = static_cast<float>(rect.y) / h;
    u1 = static_cast<float>(rect.x + rect.width) / w;
    v1 = static_cast<float>(rect.y + rect.height) / h;
}

}  // namespace engine
