// The application's first object and the master game data of the whole run: created before
// every other scene object (execution order -2) and kept across scene loads, it loads every
// data table into the definition lists, sets up the save cipher and, from then on, serves
// the lookups, the cross-scene flags, scene switching through the loading scene, the touch
// lock and the advertisements.
#pragma once
#include <array>
#include <memory>
#include <string>

#include "core/services/AdService.h"
#include "core/data/MasterDataTables.h"
#include "core/services/SceneSingleton.h"
#include "engine/res/TextAsset.h"

class MasterGameData : public SceneSingleton<MasterGameData>, public MasterDataTables {
public:
    static constexpr const char* kLoadingScene = "LoadingScene";

    // The interface's pixel font and whether its texture is sampled without smoothing.
    struct PixelFont {
        std::string path = "fonts/DotGothic16-Regular";
        bool pointFiltering = false;
    };

    // Data tables assigned by the scene; one left unassigned is read from its shipped path.
    std::shared_ptr<const engine::TextAsset> ta_sbd;
    std::shared_ptr<const engine::TextAsset> ta_ibd;
    std::shared_ptr<const engine::TextAsset> ta_eqbd;
    std::shared_ptr<const engine::TextAsset> ta_ebd;
    std::shared_ptr<const engine::TextAsset> ta_dfd;
    PixelFont font_pixel;

    // Application id, banner unit id and interstitial unit id (settings of the build).
    std::array<std::string, 3> adUnitIds;
    // The advertising service once the banner or the interstitial has been made; none before.
    AdService* bannerView = nullptr;
    AdService* interstitialAd = nullptr;

    std::string nextSceneName;
    bool loadOnAnimation = true;
    bool canTouch = false;

    bool IsCanTouch() const { return canTouch; }
    void OnCanTouch() { canTouch = true; }
    void SetCanTouch(bool value) { canTouch = value; }

    // Remembers the target and switches to the loading scene, which loads it. A target that
    // names no scene is refused with a log line and the current scene stays.
    void LoadNextScene(const std::string& sceneName, bool showLoadingSheet);

    void ShowAD();
    void HideAD();
    void CreateBanner();
    void CreateInterstitial();
    // Called when a shown interstitial has been closed: loads the next one.
    void HandleOnAdClosed();

    // The message of the table fault that stopped start-up; empty when the tables loaded.
    const std::string& LoadError() const { return loadError_; }
    AdService* Ads() const { return ads_.get(); }

protected:
    int ExecutionOrder() const override { return -2; }
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void LoadTables();

    std::unique_ptr<AdService> ads_;
    std::string loadError_;
    bool installedLookup_ = false;
};
