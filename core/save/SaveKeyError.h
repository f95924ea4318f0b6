// The argument error of the save store: a key that is empty.
#pragma once
#include <stdexcept>

class SaveKeyError : public std::invalid_argument {
public:
    SaveKeyError() : std::invalid_argument("invalid key!!") {}
};
