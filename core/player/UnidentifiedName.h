// The alias of one unidentified item kind and whether the kind has been identified.
#pragma once
#include <string>

class UnidentifiedName {
public:
    UnidentifiedName() = default;
    UnidentifiedName(std::string alias, bool identified) : alias(std::move(alias)), identified(identified) {}

    std::string alias;
    bool identified = false;
};
