/*
 * Runs the load as a small state machine that is stepped until it returns false. The operation it
 * starts is stored in the master, where later steps poll it and finally let the scene activate.
 */
#include "core/services/AsyncLoadRoutine.h"

#include "core/services/LoadSceneMaster.h"
#include "core/services/StateLog.h"
#include "core/data/MasterGameData.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"

namespace {
constexpr double kLoadedProgress = 0.9;
constexpr const char* kFallbackScene = "TitleScene";
}  // namespace

void AsyncLoadRoutine::SetStep(LoadStep next) {
    // Without an operation, as when the load was refused, the change is logged with an empty scene
    // name.
    const engine::LoadOperation* op = master_.loadOperation.get();
    StateLog::Set("LoadSceneMaster", step_, next, op ? op->SceneName() : std::string());
}

bool AsyncLoadRoutine::Step() {
    // Every way out of this first call leaves START, so the load is started once. The same call
    // goes on to test the progress.
    if (step_ == LoadStep::START) {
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
            SetStep(LoadStep::DONE);
            return false;
        }
    }
    if (master_.loadOperation->Progress() < kLoadedProgress) {
        SetStep(LoadStep::WAITING);
        return true;
    }
    master_.loadOperation->AllowActivation();
    SetStep(LoadStep::DONE);
    return false;
}
