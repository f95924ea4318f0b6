// The advertising service of platforms that show no advertisements: every call does nothing
// and nothing is ever loaded or shown.
#pragma once
#include "core/services/AdService.h"

class NoAdService : public AdService {
public:
    void Initialize(const std::string&) override {}
    void CreateBanner(const std::string&) override {}
    void LoadBanner() override {}
    void ShowBanner() override {}
    void HideBanner() override {}
    bool BannerShown() const override { return false; }
    void CreateInterstitial(const std::string&, std::function<void()>) override {}
    void LoadInterstitial() override {}
    bool IsInterstitialLoaded() const override { return false; }
    void ShowInterstitial() override {}
    bool InterstitialShown() const override { return false; }
};
