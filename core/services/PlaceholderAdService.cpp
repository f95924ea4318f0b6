/*
 * Builds the banner and the interstitial as hidden objects on one shared canvas and afterwards
 * switches them on and off. The order create, load, show matters: a load before the creation
 * leaves the loaded flag false, and a show without that flag does nothing. The banner's flag stays
 * set after its load, while showing the interstitial uses its flag up. The close button leads back
 * into the service, which hides the interstitial and then calls the stored callback.
 */
#include "core/services/PlaceholderAdService.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {
engine::SceneObject& Panel(engine::SceneObject& parent, const std::string& name, glm::vec2 size, glm::vec2 anchor,
                           engine::Color color) {
    engine::SceneObject& o = parent.CreateChild(name);
    auto& rect = o.AddComponent<engine::RectTransform>(size);
    rect.SetAnchor(anchor);
    // With the pivot equal to the anchor, the panel's own corner lies on the same corner of the
    // parent: at {1, 0} the banner sits inside the bottom-right corner.
    rect.SetPivot(anchor);
    o.AddComponent<engine::Image>().color = color;
    return o;
}

// Stretched over the whole parent.
void FillParent(engine::SceneObject& o) {
    auto& rect = o.AddComponent<engine::RectTransform>();
    rect.SetStretch(true);
    rect.SetSize({0.0f, 0.0f});
}

void Label(engine::SceneObject& parent, const std::string& text, float size, engine::Color color) {
    engine::SceneObject& o = parent.CreateChild("Text");
    FillParent(o);
    auto& t = o.AddComponent<engine::Text>(text, size);
    t.alignment = engine::TextAnchor::MiddleCenter;
    t.color = color;
    t.raycastTarget = false;
}
}  // namespace

engine::SceneObject& PlaceholderAdService::Canvas() {
    // Created on first use, so whichever advertisement is made first brings the canvas and the
    // other shares it.
    if (!canvas_) {
        canvas_ = &host_.CreateChild("AdCanvas");
        canvas_->AddComponent<engine::Canvas>().sortOrder = kSortOrder;
    }
    return *canvas_;
}

void PlaceholderAdService::Initialize(const std::string&) {
    engine::Log::Info("ads: placeholder advertisements in place of the advertising service");
}

void PlaceholderAdService::CreateBanner(const std::string&) {
    if (banner_) return;
    banner_ = &Panel(Canvas(), "bannerView", {kBannerWidth, kBannerHeight}, {1.0f, 0.0f},
                     engine::Color{0.85f, 0.85f, 0.85f, 1.0f});
    Label(*banner_, "広告", 24.0f, engine::Color{0.2f, 0.2f, 0.2f, 1.0f});
    banner_->SetActive(false);
}

void PlaceholderAdService::LoadBanner() { bannerLoaded_ = banner_ != nullptr; }

void PlaceholderAdService::ShowBanner() {
    // A banner that never loaded shows nothing.
    if (banner_ && bannerLoaded_) banner_->SetActive(true);
}

void PlaceholderAdService::HideBanner() {
    if (banner_) banner_->SetActive(false);
}

bool PlaceholderAdService::BannerShown() const { return banner_ && banner_->ActiveSelf(); }

void PlaceholderAdService::CreateInterstitial(const std::string&, std::function<void()> onClosed) {
    // The callback is replaced even when the object already exists. The button's listener reads
    // onClosed_ when it is pressed, so the button built by the first call runs the newest
    // callback.
    onClosed_ = std::move(onClosed);
    if (interstitial_) return;
    interstitial_ = &Canvas().CreateChild("interstitialAd");
    FillParent(*interstitial_);
    // The full-screen picture takes every press, so nothing below it reacts.
    interstitial_->AddComponent<engine::Image>().color = engine::Color{0.1f, 0.1f, 0.15f, 1.0f};
    Label(*interstitial_, "広告", 48.0f, engine::Color::White());

    engine::SceneObject& close =
        Panel(*interstitial_, "BtnClose", {64.0f, 64.0f}, {1.0f, 1.0f}, engine::Color{0.3f, 0.3f, 0.35f, 1.0f});
    close.GetTransform().SetLocalPosition({-16.0f, -16.0f, 0.0f});
    Label(close, "×", 40.0f, engine::Color::White());
    // The listener holds a plain pointer to this service, which therefore has to outlive the
    // button.
    close.AddComponent<engine::Button>().AddListener([this] { CloseInterstitial(); });
    interstitial_->SetActive(false);
}

void PlaceholderAdService::LoadInterstitial() { interstitialLoaded_ = interstitial_ != nullptr; }

void PlaceholderAdService::ShowInterstitial() {
    if (!interstitial_ || !interstitialLoaded_) return;
    // Each loaded interstitial is shown once; the next needs a new load.
    interstitialLoaded_ = false;
    interstitial_->SetActive(true);
}

bool PlaceholderAdService::InterstitialShown() const { return interstitial_ && interstitial_->ActiveSelf(); }

void PlaceholderAdService::CloseInterstitial() {
    if (!InterstitialShown()) return;
    // Hidden before the callback runs, so the callback already sees InterstitialShown as false and
    // may load the next one.
    interstitial_->SetActive(false);
    if (onClosed_) onClosed_();
}
