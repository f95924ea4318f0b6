/*
 * Ties one scene manager and one headless back end to the engine's global state for as long as the
 * driver lives. The constructor sets the asset roots, a data folder and the active back end; the
 * destructor puts the earlier back end back and empties the data path. Frames pass through
 * RunFrames, which RunUntil calls one at a time.
 */
#include "HeadlessDriver.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>

#include "TestAssets.h"
#include "engine/core/MainLoop.h"
#include "engine/platform/Platform.h"

HeadlessDriver::HeadlessDriver() {
    TestAssets::Use();
    std::string pattern = (std::filesystem::temp_directory_path() / "torminaz-test-XXXXXX").string();
    // mkdtemp fills in the X's in place, so the pattern then holds the real folder name. On
    // failure dataDir_ stays empty and the destructor removes nothing.
    if (mkdtemp(pattern.data())) dataDir_ = pattern;
    else ADD_FAILURE() << "cannot make a temporary data folder";
    engine::Platform::SetPersistentDataPath(dataDir_);
    engine::MainLoop::ClearQuit();
    previousBackend_ = engine::Backend::SetActive(&backend_);
}

HeadlessDriver::~HeadlessDriver() {
    engine::Backend::SetActive(previousBackend_);
    engine::Platform::SetPersistentDataPath({});
    engine::MainLoop::ClearQuit();
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ec;
    if (!dataDir_.empty()) std::filesystem::remove_all(dataDir_, ec);
}

void HeadlessDriver::Register(const std::string& name, engine::SceneManager::Builder builder) {
    scenes_.Register(name, std::move(builder));
}

bool HeadlessDriver::Open(const std::string& sceneName) { return scenes_.LoadScene(sceneName); }

void HeadlessDriver::OpenBuilt(const std::string& sceneName, const engine::SceneManager::Builder& builder) {
    scenes_.OpenScene(sceneName, builder);
}

std::int64_t HeadlessDriver::RunFrames(int frames) {
    engine::MainLoop(scenes_, backend_).Run(frames);
    engine::Backend::SetActive(&backend_);
    return scenes_.GetClock().FrameCount();
}

// The condition is asked before each frame and once after the last: one that already holds costs
// no frame.
bool HeadlessDriver::RunUntil(const std::function<bool()>& condition, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (condition()) return true;
        RunFrames(1);
    }
    return condition();
}

engine::SceneObject* HeadlessDriver::Find(std::string_view path) const { return scenes_.FindObject(path); }

bool HeadlessDriver::IsActive(std::string_view path) const {
    engine::SceneObject* o = Find(path);
    return o && o->ActiveInHierarchy();
}

std::string HeadlessDriver::ActiveSceneName() const {
    return scenes_.ActiveScene() ? scenes_.ActiveScene()->Name() : std::string();
}
