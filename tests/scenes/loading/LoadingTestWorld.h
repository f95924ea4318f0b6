// A headless run of the game's own scenes for the core-service tests: the shipped settings
// (with any overrides), the loading scene and the placeholder scenes, and every log line.
#pragma once
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "support/HeadlessDriver.h"
#include "scenes/loading/LoadingScene.h"
#include "scenes/placeholder/PlaceholderScene.h"
#include "engine/core/Log.h"
#include "engine/platform/Settings.h"

class LoadingTestWorld {
public:
    static constexpr const char* kSceneNames[] = {"TitleScene", "OpeningScene", "DungeonScene", "HowtoScene",
                                                  "ZukanScene"};

    explicit LoadingTestWorld(const std::map<std::string, std::string>& settings = {})
        : savedSettings_(engine::Settings::Current()) {
        engine::Settings::Current().LoadFile(std::string(TORMINAZ_CONFIG_DIR) + "/settings.json");
        for (const auto& [key, value] : settings) engine::Settings::Current().Set(key, value);
        driver.Register(LoadingScene::kName, LoadingScene::Build);
        for (const char* name : kSceneNames) driver.Register(name, PlaceholderScene::Build);
    }
    ~LoadingTestWorld() {
        engine::Settings::Current() = savedSettings_;
    }

    // Opens the loading scene as the game does and runs until `scene` is current.
    bool StartAndReach(const std::string& scene, int maxFrames = 30) {
        driver.Open(LoadingScene::kName);
        return driver.RunUntil([&] { return driver.ActiveSceneName() == scene; }, maxFrames);
    }

    bool Logged(const std::string& line) const { return std::find(logs.begin(), logs.end(), line) != logs.end(); }

    std::vector<std::string> logs;
    std::vector<std::string> problems;  // the warning and error lines among them
    HeadlessDriver driver;

private:
    engine::Settings savedSettings_;
    engine::ScopedLogSink sink_{[this](engine::LogLevel level, std::string_view line) {
        logs.emplace_back(line);
        if (level >= engine::LogLevel::Warning) problems.emplace_back(line);
    }};
};
