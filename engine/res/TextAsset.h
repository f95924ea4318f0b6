// A text asset: its name (the last part of its resource path), its resource path and its
// UTF-8 text with any leading byte-order mark removed.
#pragma once
#include <string>

namespace engine {

struct TextAsset {
    std::string name;
    std::string path;
    std::string text;
};

}  // namespace engine
