// A background scene load. Its progress rises to 0.9 while the scene loads and stays there
// until activation is allowed; the scene then replaces the current one at the end of that
// frame and the progress reads 1.
#pragma once
#include <string>

namespace engine {

class LoadOperation {
public:
    LoadOperation(std::string sceneName, int framesToLoad)
        : sceneName_(std::move(sceneName)), framesToLoad_(framesToLoad) {}

    const std::string& SceneName() const { return sceneName_; }
    // Double, so that a held 0.9 compares equal to 0.9 written in either precision.
    double Progress() const;
    bool IsLoaded() const { return framesLoaded_ >= framesToLoad_; }
    bool IsDone() const { return done_; }
    bool ActivationAllowed() const { return allowActivation_; }
    void AllowActivation(bool allow = true) { allowActivation_ = allow; }

    // Used by the scene manager.
    void AdvanceFrame() { if (framesLoaded_ < framesToLoad_) ++framesLoaded_; }
    void MarkDone() { done_ = true; }

private:
    std::string sceneName_;
    int framesToLoad_;
    int framesLoaded_ = 0;
    bool allowActivation_ = false;
    bool done_ = false;
};

}  // namespace engine
