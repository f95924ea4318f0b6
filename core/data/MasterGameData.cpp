/*
 * Brings up the data of the run in OnCreate: the object claims the singleton, loads the tables,
 * installs itself as the shared lookup and prepares the save cipher. A fault in the tables or the
 * cipher is logged and requests a quit with code 1, but the rest of OnCreate still runs. OnStart
 * makes the advertising service on Android alone; elsewhere the service and the pointers taken
 * from it stay null, which the advertising methods test for.
 */
#include "core/data/MasterGameData.h"

#include "core/save/SaveCipherSetup.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/MainLoop.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Settings.h"
#include "engine/res/Resources.h"

namespace {
constexpr int kAudioBufferSamples = 1024;
}  // namespace

void MasterGameData::OnCreate() {
    // An object that fails to claim the singleton leaves before installing anything, so
    // installedLookup_ stays false and its OnDestroy does not remove the lookup of another object.
    if (!ClaimSingleton()) return;
    Object().KeepAcrossLoads();
    loadOnAnimation = true;
    nextSceneName = "TitleScene";

    LoadTables();
    font_pixel.pointFiltering = true;
    DungeonCreateFlag = false;

    const bool desktop = !engine::Platform::IsAndroid();
    if (const std::string fault = SaveCipherSetup::Prepare(engine::Settings::Current(), desktop); !fault.empty()) {
        // A game that could never save must not be played: stop before anything is read.
        engine::Log::Error(fault + "; the save cipher cannot be set up, so the game stops");
        engine::MainLoop::RequestQuit(1);
    }
    dmganmPreLoad = false;
    flag_zenmetsu = false;

    // The desktop's audio output keeps its configuration with a buffer of 1024 samples.
    if (desktop) engine::AudioDevice::Current().Reset(kAudioBufferSamples);
}

void MasterGameData::LoadTables() {
    // Tables the scene did not assign are loaded by their resource paths.
    const std::pair<std::shared_ptr<const engine::TextAsset>*, std::string_view> tables[] = {
        {&ta_sbd, kMemoryTable}, {&ta_ibd, kItemTable}, {&ta_eqbd, kEquipmentTable},
        {&ta_ebd, kEnemyTable},  {&ta_dfd, kFloorTable}};
    // The loop goes on after a failure, but loadError_ keeps the first one. Any failure skips the
    // block below, which reads through all five pointers.
    for (const auto& [asset, path] : tables) {
        if (!*asset) *asset = engine::Resources::Current().LoadText(path);
        if (!*asset && loadError_.empty()) loadError_ = std::string(path) + ": the table cannot be read";
    }
    if (loadError_.empty()) {
        Sources sources;
        sources.memoryTable = ta_sbd->text;
        sources.itemTable = ta_ibd->text;
        sources.equipmentTable = ta_eqbd->text;
        sources.enemyTable = ta_ebd->text;
        sources.floorTable = ta_dfd->text;
        // Character tables are fetched one at a time while Load runs; none here ends as its
        // "missing character table" error.
        sources.charaTable = [](std::string_view id) -> std::optional<std::string> {
            auto asset = engine::Resources::Current().LoadText(std::string(kCharaTablePrefix) + std::string(id));
            if (!asset) return std::nullopt;
            return asset->text;
        };
        loadError_ = TryLoad(sources);
    }
    if (!loadError_.empty()) {
        // The game does not start with half-read data.
        engine::Log::Error("master data: " + loadError_ + "; the game stops");
        engine::MainLoop::RequestQuit(1);
        return;
    }
    // Reached only with complete lists, so nobody finds this object through GameDataLookup while
    // they are empty or faulty.
    GameDataLookup::Install(this);
    installedLookup_ = true;
}

void MasterGameData::OnStart() {
    canTouch = false;
    if (!engine::Platform::IsAndroid()) return;
    const engine::Settings& settings = engine::Settings::Current();
    // The order matters: index 0 goes to Initialize, 1 to CreateBanner and 2 to
    // CreateInterstitial.
    adUnitIds = {settings.Get("adApplicationId"), settings.Get("adBannerUnitId"), settings.Get("adInterstitialUnitId")};
    ads_ = AdService::ForPlatform(Object());
    ads_->Initialize(adUnitIds[0]);
    CreateBanner();
    CreateInterstitial();
}

void MasterGameData::OnDestroy() {
    // Clears the shared lookup only if it still points here; one installed later by another object
    // is left in place.
    if (installedLookup_ && &GameDataLookup::Current() == this) GameDataLookup::Install(nullptr);
    installedLookup_ = false;
}

void MasterGameData::CreateBanner() {
    if (!ads_) return;
    ads_->CreateBanner(adUnitIds[1]);
    bannerView = ads_.get();
    ads_->LoadBanner();
    // Works only after bannerView is set above, since HideAD does nothing on a null pointer. The
    // banner thus stays hidden until ShowAD.
    HideAD();
}

void MasterGameData::CreateInterstitial() {
    if (!ads_) return;
    // The callback holds a plain pointer to this object and must not run after its destruction.
    ads_->CreateInterstitial(adUnitIds[2], [this] { HandleOnAdClosed(); });
    interstitialAd = ads_.get();
    ads_->LoadInterstitial();
}

void MasterGameData::HandleOnAdClosed() {
    if (interstitialAd) interstitialAd->LoadInterstitial();
}

void MasterGameData::ShowAD() {
    if (engine::Platform::IsAndroid() && bannerView) bannerView->ShowBanner();
}

void MasterGameData::HideAD() {
    if (engine::Platform::IsAndroid() && bannerView) bannerView->HideBanner();
}

void MasterGameData::LoadNextScene(const std::string& sceneName, bool showLoadingSheet) {
    if (!Scenes().IsRegistered(sceneName)) {
        engine::Log::Error("MasterGameData: no scene is called \"" + sceneName + "\"; staying in this one");
        return;
    }
    // Both values are stored before the switch, so they are in place whenever the loading scene
    // reads them. A refused name has changed neither.
    nextSceneName = sceneName;
    loadOnAnimation = showLoadingSheet;
    Scenes().LoadScene(kLoadingScene);
}
