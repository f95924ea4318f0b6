// Our own stand-in advertisements, drawn on a canvas above everything and kept with their
// host across scene loads: a grey banner at the bottom-right corner and a full-screen
// interstitial with a close control, named "bannerView" and "interstitialAd" as the master
// game data's fields for them. Nothing is fetched and nobody is contacted; a load succeeds
// at once.
#pragma once
#include "core/services/AdService.h"

namespace engine {
class SceneObject;
}

class PlaceholderAdService : public AdService {
public:
    static constexpr int kSortOrder = 1000;
    // Standard banner size on the 960 x 540 canvas.
    static constexpr float kBannerWidth = 320.0f;
    static constexpr float kBannerHeight = 50.0f;

    explicit PlaceholderAdService(engine::SceneObject& host) : host_(host) {}

    void Initialize(const std::string& applicationId) override;
    void CreateBanner(const std::string& unitId) override;
    void LoadBanner() override;
    void ShowBanner() override;
    void HideBanner() override;
    bool BannerShown() const override;

    void CreateInterstitial(const std::string& unitId, std::function<void()> onClosed) override;
    void LoadInterstitial() override;
    bool IsInterstitialLoaded() const override { return interstitialLoaded_; }
    void ShowInterstitial() override;
    bool InterstitialShown() const override;

private:
    engine::SceneObject& Canvas();
    void CloseInterstitial();

    engine::SceneObject& host_;
    engine::SceneObject* canvas_ = nullptr;
    engine::SceneObject* banner_ = nullptr;
    engine::SceneObject* interstitial_ = nullptr;
    bool bannerLoaded_ = false;
    bool interstitialLoaded_ = false;
    std::function<void()> onClosed_;
};
