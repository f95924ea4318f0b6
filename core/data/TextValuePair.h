// One page of an event script: the text and the speaker's code.
#pragma once
#include <string>

class TextValuePair {
public:
    TextValuePair() = default;
    TextValuePair(std::string text, int value) : text(std::move(text)), value(value) {}
    TextValuePair(const TextValuePair& other) = default;
    TextValuePair& operator=(const TextValuePair& other) = default;

    std::string text;
    int value = 0;
};
