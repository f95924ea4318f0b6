/*
 * Gives the current resource loader two asset roots from build macros.
 */
#include "TestAssets.h"

#include "engine/res/Resources.h"

void TestAssets::Use() { engine::Resources::Current().SetRoots({TORMINAZ_BUILD_ASSETS, TORMINAZ_SOURCE_ASSETS}); }
