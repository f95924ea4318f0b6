// Points the resource loader at this build's assets (generated ones first, then those of the
// source tree), for tests that read text assets without a driver.
#pragma once

class TestAssets {
public:
    static void Use();
};
