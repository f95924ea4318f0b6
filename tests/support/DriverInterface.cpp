// The driver's reach into the 2D interface: pressing elements and reading their texts.
// Filled in by the interface layer; until then nothing can be pressed or read.
#include <gtest/gtest.h>

#include "HeadlessDriver.h"

bool HeadlessDriver::Press(std::string_view path) {
    ADD_FAILURE() << "cannot press " << path << ": no interface layer yet";
    return false;
}

std::optional<std::string> HeadlessDriver::TextOf(std::string_view path) const {
    (void)path;
    return std::nullopt;
}
