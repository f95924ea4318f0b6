// The advertising service the game asks for banners and interstitials: a banner at the
// bottom-right corner that windows show and hide, and a full-screen interstitial that is
// loaded, shown once and reloaded after it closes. Which service runs depends on the
// platform: none on the desktop, our own placeholders on Android.
#pragma once
#include <functional>
#include <memory>
#include <string>

namespace engine {
class SceneObject;
}

class AdService {
public:
    virtual ~AdService() = default;

    virtual void Initialize(const std::string& applicationId) = 0;
    // Makes the banner of the standard size at the bottom-right corner, not yet loaded.
    virtual void CreateBanner(const std::string& unitId) = 0;
    virtual void LoadBanner() = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual bool BannerShown() const = 0;

    // Makes the interstitial; `onClosed` runs each time a shown interstitial is closed.
    virtual void CreateInterstitial(const std::string& unitId, std::function<void()> onClosed) = 0;
    virtual void LoadInterstitial() = 0;
    virtual bool IsInterstitialLoaded() const = 0;
    virtual void ShowInterstitial() = 0;
    virtual bool InterstitialShown() const = 0;

    // The service of the running platform; placeholders hang their pictures below `host`.
    static std::unique_ptr<AdService> ForPlatform(engine::SceneObject& host);
};
