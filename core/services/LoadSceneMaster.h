// The controller of the loading scene: shows the loading sheet when asked to, loads the
// scene that the master game data names in the background and lets it take over once it is
// ready; on Android it may show an interstitial advertisement on the way.
#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/LoadOperation.h"
#include "engine/core/Ref.h"

class LoadSceneMaster : public engine::Component {
public:
    static constexpr int kAdEvery = 3;  // returns home before an interstitial is considered

    engine::Ref<engine::SceneObject> sheet;
    std::shared_ptr<engine::LoadOperation> loadOperation;

    // Starts the loading; runs once, when the loading scene starts.
    void NextScene();
    // Starts the step-wise routine that loads the target.
    void LoadRoutine();

    // The advertisement counter rule: a count above the limit is reset, and only then may an
    // interstitial be shown. Returns whether to show one.
    static bool TakeInterstitialTurn(int& intAdCount);

protected:
    void OnCreate() override;
    void OnStart() override;
};
