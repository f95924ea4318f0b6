// A headless scene with the menu hub and its twelve windows as MenuWindows builds them, over
// the game's test services (a new game's player state on a store that can write the file,
// silent effect clips that can be heard), with the party panels, the scene's message box and a
// sound manager; and the looks the window tests ask about (a window shown, a button usable, the
// panels lit) and the paths of the windows' objects.
#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "coresupport/GameServicesFixture.h"
#include "core/services/SoundManager.h"
#include "dungeon/panels/DamageTextTemplate.h"
#include "dungeon/panels/PartyPanels.h"
#include "dungeon/panels/StatusVisualManager.h"
#include "engine/core/Log.h"
#include "engine/res/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "menus/hub/MenuWindows.h"
#include "menus/hub/MenusManager.h"
#include "menus/item/ItemRowTemplate.h"
#include "menus/kit/Bt_default.h"
#include "menus/kit/Window_info.h"
#include "menus/kit/WindowCore.h"
#include "menus/kit/WindowSkin.h"
#include "support/HeadlessDriver.h"

class HubWorld {
public:
    // `effects`: the sound effects the world can hear.
    explicit HubWorld(std::initializer_list<const char*> effects = {"pi", "spot", "cancel", "cur"})
        : services(driver, effects) {
        DamageTextTemplate::Register(engine::Templates::Current());  // the panels' number pool
        ItemRowTemplate::Register(engine::Templates::Current());     // the item window's rows
        driver.OpenBuilt("DungeonScene", [this](engine::Scene& scene) {
            scene.CreateObject("SoundManager").AddComponent<SoundManager>();
            engine::SceneObject& canvas = scene.CreateObject("Canvas");
            canvas.AddComponent<engine::Canvas>();
            const PartyPanels::Built panels = PartyPanels::Build(canvas, state.get());
            wim = &WindowSkin::MessageBox(canvas);
            hub = &MenuWindows::Build(canvas, state.get(), wim);
            hub->svm = panels.svm;
            wim->Object().SetAsLastSibling();
        });
        driver.RunFrames(1);  // the scene starts: the hub takes its windows
        sound = SoundManager::It();
    }
    std::vector<std::string> Heard() { return services.Heard(); }
    std::filesystem::path SaveFile() const { return services.SaveFile(); }

    static glm::vec2 Position(const WindowCore& window) { return window.rect->LocalPosition(); }
    static bool IsOn(const WindowCore& window) { return window.rect->Object().ActiveSelf(); }
    // In MAIN, switched on and at the centre.
    static bool Shows(const WindowCore& window) {
        return window.Is(WindowCore::MAIN) && IsOn(window) && Position(window) == WindowCore::kShown;
    }
    // Whether the button takes presses.
    static bool Enabled(const Bt_default* button) { return button && button->button && button->button->interactable; }
    // Whether each party panel is highlighted, slot by slot.
    std::vector<bool> Lit() const {
        std::vector<bool> on;
        for (const StatusVisualManager* panel : hub->svm) on.push_back(panel->img_highlight->IsEnabled());
        return on;
    }
    // "Canvas/Menus/<window>/<part>/...": the path of a hub window or of an object under it.
    template <typename... Parts>
    static std::string WindowPath(std::string_view window, const Parts&... parts) {
        std::string path = "Canvas/";
        path.append(MenuWindows::kObjectName).append("/").append(window);
        (path.append("/").append(std::string_view(parts)), ...);
        return path;
    }

    std::vector<std::string> problems;  // the warnings and errors logged, from the load on
    engine::ScopedLogSink sink{[this](engine::LogLevel level, std::string_view line) {
        if (level >= engine::LogLevel::Warning) problems.emplace_back(line);
    }};
    HeadlessDriver driver;
    GameServicesFixture services;
    MasterDataTables& data = services.data;
    std::unique_ptr<PlayerState>& state = services.state;
    Window_info* wim = nullptr;
    MenusManager* hub = nullptr;
    SoundManager* sound = nullptr;
};
