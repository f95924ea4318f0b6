// The title of a headless run of the game's own scenes (the loading scene, the managers, the
// placeholders of the other scenes) with requests of the test's choosing, and the means to
// run it frame by frame while timing each frame.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <thread>

#include "../loading/LoadingTestWorld.h"
#include "engine/script/ScreenReader.h"
#include "scenes/title/TitleScene.h"
#include "scenes/title/TitleSceneManager.h"

class TitleTestWorld : public LoadingTestWorld {
public:
    // Requests that have nowhere to go: each try fails at once.
    static TitleSceneManager::Requests Nowhere() {
        TitleSceneManager::Requests r;
        r.versionAddress = [] { return std::optional<std::string>(); };
        r.infoAddress = r.versionAddress;
        return r;
    }

    explicit TitleTestWorld(TitleSceneManager::Requests requests,
                            const std::map<std::string, std::string>& settings = {})
        : LoadingTestWorld(settings) {
        driver.Register(TitleScene::kName, [requests](engine::Scene& s) { TitleScene::Build(s, requests); });
    }

    // Through the loading scene to the title; its controller, or null.
    TitleSceneManager* Open() {
        if (!StartAndReach(TitleScene::kName)) return nullptr;
        driver.RunFrames(1);  // the scene's start
        return manager = driver.Get<TitleSceneManager>("TitleSceneManager");
    }

    // Runs single frames until `done` holds or `seconds` of wall time pass, a short pause
    // between frames; keeps the longest frame. True when it held.
    bool RunUntil(const std::function<bool()>& done, double seconds) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() > until) return false;
            const auto start = std::chrono::steady_clock::now();
            driver.RunFrames(1);
            longestFrame = std::max(longestFrame, std::chrono::duration<double, std::milli>(
                                                      std::chrono::steady_clock::now() - start).count());
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
        return true;
    }
    // The gate has spoken: the information panel's button is shown.
    bool GateDone(double seconds = 10.0) {
        return RunUntil([this] { return manager && InfoButtonShown(); }, seconds);
    }
    bool InfoButtonShown() { return Pressable("Canvas/sheet_info/bt_info"); }
    // Whether a player's tap would reach the element now: on the screen, and not covered.
    bool Pressable(std::string_view path) {
        const engine::SceneObject* o = driver.Find(path);
        glm::vec2 at{-1.0f};
        if (!o || !engine::ScreenReader::PressProblem(driver.Scenes(), *o, &at).empty()) return false;
        return at.x >= 0.0f && at.x <= 960.0f && at.y >= 0.0f && at.y <= 540.0f;
    }
    std::string InfoText() const { return driver.TextOf("Canvas/sheet_info/text_info").value_or("(none)"); }
    std::string InfoCaption() const { return driver.TextOf("Canvas/sheet_info/bt_info").value_or("(none)"); }

    TitleSceneManager* manager = nullptr;
    double longestFrame = 0.0;  // milliseconds
};
