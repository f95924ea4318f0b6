// One how-to entry: texts[0] is the title, texts[1] the body.
#pragma once
#include <array>
#include <span>
#include <string>

class TextPair {
public:
    TextPair() = default;
    TextPair(std::string title, std::string body) : texts{std::move(title), std::move(body)} {}
    // Takes the first two texts of the array; missing ones stay empty.
    explicit TextPair(std::span<const std::string> source) {
        for (std::size_t i = 0; i < texts.size() && i < source.size(); ++i) texts[i] = source[i];
    }

    std::array<std::string, 2> texts;
};
