#include "core/services/AsyncLoadRoutine.h"

#include "core/services/LoadSceneMaster.h"
#include "core/services/StateLog.h"
#include "core/data/MasterGameData.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"

namespace {
constexpr double kLoadedProgress = 0.9;
constexpr const char* kFallbackScene = "TitleScene";
constexpr const char* kStepNames[] = {"START", "WAITING", "DONE"};
}  // namespace

void AsyncLoadRoutine::SetStep(int next) {
    if (next == step_) return;
    const engine::LoadOperation* op = master_.loadOperation.get();
    StateLog::Change("LoadSceneMaster", kStepNames[step_], kStepNames[next], op ? op->SceneName() : std::string());
    step_ = next;
}

bool AsyncLoadRoutine::Step() {
    if (step_ == 0) {
        engine::SceneManager& scenes = master_.Scenes();
        const MasterGameData* data = MasterGameData::It();
        std::string target = data ? data->nextSceneName : std::string();
        if (!scenes.IsRegistered(target)) {
            // Never leave the player on the loading sheet: go to the title instead.
            engine::Log::Error("loading: no scene is called \"" + target + "\"; loading " + kFallbackScene);
            target = kFallbackScene;
        }
        master_.loadOperation = scenes.LoadSceneInBackground(target);
        if (!master_.loadOperation) {
            SetStep(2);
            return false;
        }
    }
    if (master_.loadOperation->Progress() < kLoadedProgress) {
        SetStep(1);
        return true;
    }
    master_.loadOperation->AllowActivation();
    SetStep(2);
    return false;
}
