// Drives the game headless for tests: builds a scene by name, runs frames, finds objects by
// their path of names and reads their state. Press and TextOf act on interface elements;
// they live in DriverInterface.cpp, next to the interface they reach.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/SceneManager.h"
#include "engine/script/ScreenReader.h"

class HeadlessDriver {
public:
    // Asset roots are those of this build; the persistent data folder becomes a fresh
    // temporary folder, removed again when the driver ends.
    HeadlessDriver();
    ~HeadlessDriver();

    engine::SceneManager& Scenes() { return scenes_; }
    engine::HeadlessBackend& Backend() { return backend_; }

    void Register(const std::string& name, engine::SceneManager::Builder builder);
    // Builds and opens a registered scene; false when no scene has that name.
    bool Open(const std::string& sceneName);
    // Opens a scene built by the given function, without registering it.
    void OpenBuilt(const std::string& sceneName, const engine::SceneManager::Builder& builder);

    // Runs frames (poll, step, draw, present) and returns the frame count afterwards.
    std::int64_t RunFrames(int frames);
    // Runs frames until the condition holds or `maxFrames` ran; true when it held.
    bool RunUntil(const std::function<bool()>& condition, int maxFrames);

    // An object by its path of names ("Canvas/Menu/BtnOk") in the loaded scenes.
    engine::SceneObject* Find(std::string_view path) const;
    bool Exists(std::string_view path) const { return Find(path) != nullptr; }
    bool IsActive(std::string_view path) const;
    std::string ActiveSceneName() const;
    template <class T> T* Get(std::string_view path) const {
        engine::SceneObject* o = Find(path);
        return o ? o->GetComponent<T>() : nullptr;
    }

    // Presses the interface element at the path as a player would; false (with a test
    // failure message) when there is none or it cannot be pressed now. The press is
    // delivered at the start of a frame, which Press runs: one frame passes.
    bool Press(std::string_view path);
    // The text shown by the interface element at the path, if it shows one.
    std::optional<std::string> TextOf(std::string_view path) const;
    // What the screen shows now, as an input script reads it: shown texts and buttons.
    engine::ScreenReader Screen() const { return engine::ScreenReader(scenes_); }

    const std::string& DataDir() const { return dataDir_; }

private:
    engine::SceneManager scenes_;
    engine::HeadlessBackend backend_;
    engine::Backend* previousBackend_ = nullptr;
    std::string dataDir_;
};
