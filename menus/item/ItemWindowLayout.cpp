#include "menus/item/ItemWindowLayout.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "menus/hub/MenusManager.h"
#include "menus/item/ItemWindowManager.h"
#include "menus/kit/WindowCore.h"
#include "menus/kit/WindowSkin.h"

ItemWindowManager& ItemWindowLayout::Build(MenusManager& hub, const char* name) {
    engine::SceneObject& frame = WindowSkin::Frame(hub.Object(), name, WindowCore::kParked, {720.0f, 420.0f}).Object();
    return frame.AddComponent<ItemWindowManager>();
}
