// A headless run of the game's own start (the loading scene, the persistent managers, the
// placeholders of the other scenes) into the how-to scene, as the mechanic's workshop opens
// it, with the means to hear which sound effects started and to reach the sheets' parts.
#pragma once
#include <string>
#include <vector>

#include "../loading/LoadingTestWorld.h"
#include "core/data/MasterGameData.h"
#include "coresupport/GameServicesFixture.h"
#include "scenes/howto/HowtoScene.h"
#include "scenes/howto/HowtoSceneManager.h"

class HowtoTestWorld : public LoadingTestWorld {
public:
    HowtoTestWorld() { driver.Register(HowtoScene::kName, HowtoScene::Build); }

    // Through the loading scene to the title's placeholder, then to the how-to scene; its
    // manager once the scene has started, or null.
    HowtoSceneManager* Open() {
        if (!StartAndReach("TitleScene")) return nullptr;
        MasterGameData::It()->LoadNextScene(HowtoScene::kName, true);
        if (!driver.RunUntil([this] { return driver.ActiveSceneName() == HowtoScene::kName; }, 60)) return nullptr;
        driver.RunFrames(1);
        Heard();
        return manager = driver.Get<HowtoSceneManager>("HowtoSceneManager");
    }

    // The effects started since the last look; one frame runs first so that those asked for
    // between frames play, and each is stopped once heard.
    std::vector<std::string> Heard() { return GameServicesFixture::HeardIn(driver); }

    static std::string Main(const std::string& part) { return Path(HowtoScene::kMainSheet, part); }
    static std::string Page(const std::string& part) { return Path(HowtoScene::kCategorySheet, part); }
    static std::string Numbered(const char* name, int i) { return std::string(name).append(std::to_string(i)); }
    std::string Detail() const {
        return driver.TextOf(Page(std::string(HowtoScene::kDetailFrame) + "/" + HowtoScene::kDetail)).value_or("(none)");
    }
    std::string Heading() const { return driver.TextOf(Page(HowtoScene::kHeading)).value_or("(none)"); }

    HowtoSceneManager* manager = nullptr;

private:
    static std::string Path(const char* sheet, const std::string& part) {
        return std::string("Canvas/").append(sheet).append("/").append(part);
    }
};
