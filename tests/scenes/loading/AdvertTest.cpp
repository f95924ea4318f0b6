// Advertisements: nothing on the desktop; with the Android platform our own placeholder
// banner at the bottom-right and an interstitial that the loading scene shows after more
// than three returns home, closed by its control, then loaded again.
#include <gtest/gtest.h>

#include "LoadingTestWorld.h"
#include "core/data/MasterGameData.h"
#include "core/player/MasterPlayerData.h"
#include "engine/ui/RectTransform.h"

namespace {
constexpr const char* kBanner = "MasterGameData/AdCanvas/bannerView";
constexpr const char* kInterstitial = "MasterGameData/AdCanvas/interstitialAd";
constexpr const char* kClose = "MasterGameData/AdCanvas/interstitialAd/BtnClose";

int& AdCount() { return MasterPlayerData::It()->State().etcdata.intAdCount; }

// Goes to the dungeon placeholder through the loading scene, with the counter set first.
void ReturnWithCount(LoadingTestWorld& world, int count) {
    AdCount() = count;
    MasterGameData::It()->LoadNextScene("DungeonScene", true);
    ASSERT_TRUE(world.driver.RunUntil([&] { return world.driver.ActiveSceneName() == "DungeonScene"; }, 10));
}
}  // namespace

TEST(Advert, OnTheDesktopNothingIsMadeAndTheCounterIsLeftAlone) {
    LoadingTestWorld world;
    ASSERT_TRUE(world.StartAndReach("TitleScene"));
    MasterGameData* data = MasterGameData::It();
    EXPECT_EQ(data->bannerView, nullptr);
    EXPECT_EQ(data->interstitialAd, nullptr);
    data->ShowAD();
    EXPECT_FALSE(world.driver.Exists("MasterGameData/AdCanvas"));
    ReturnWithCount(world, 4);
    EXPECT_EQ(AdCount(), 4);
}

TEST(Advert, OnAndroidThePlaceholderBannerSitsBottomRightAndFollowsShowAndHide) {
    LoadingTestWorld world(std::map<std::string, std::string>{{"platform", "android"}});
    ASSERT_TRUE(world.StartAndReach("TitleScene"));
    MasterGameData* data = MasterGameData::It();
    ASSERT_NE(data->bannerView, nullptr);
    ASSERT_TRUE(world.driver.Exists(kBanner));
    EXPECT_FALSE(world.driver.IsActive(kBanner));  // made hidden

    data->ShowAD();
    EXPECT_TRUE(world.driver.IsActive(kBanner));
    const engine::CanvasRect rect = engine::RectTransform::WorldRect(*world.driver.Find(kBanner));
    EXPECT_FLOAT_EQ(rect.max.x, 960.0f);
    EXPECT_FLOAT_EQ(rect.min.y, 0.0f);
    EXPECT_FLOAT_EQ(rect.Size().x, 320.0f);
    EXPECT_FLOAT_EQ(rect.Size().y, 50.0f);

    // The banner belongs to the run, not to a scene.
    ReturnWithCount(world, 0);
    EXPECT_TRUE(world.driver.IsActive(kBanner));
    data->HideAD();
    EXPECT_FALSE(world.driver.IsActive(kBanner));
}

TEST(Advert, OnAndroidTheLoadingSceneShowsTheInterstitialOnlyAfterMoreThanThreeReturns) {
    LoadingTestWorld world(std::map<std::string, std::string>{{"platform", "android"}});
    ASSERT_TRUE(world.StartAndReach("TitleScene"));
    MasterGameData* data = MasterGameData::It();
    ASSERT_NE(data->interstitialAd, nullptr);
    EXPECT_TRUE(data->interstitialAd->IsInterstitialLoaded());

    ReturnWithCount(world, 3);
    EXPECT_EQ(AdCount(), 3);
    EXPECT_FALSE(world.driver.IsActive(kInterstitial));

    ReturnWithCount(world, 4);
    EXPECT_EQ(AdCount(), 0);
    EXPECT_TRUE(world.driver.IsActive(kInterstitial));  // over the scene that came next
    EXPECT_FALSE(data->interstitialAd->IsInterstitialLoaded());

    // While it is not loaded again, a due turn still resets the counter and shows nothing new.
    ReturnWithCount(world, 5);
    EXPECT_EQ(AdCount(), 0);

    ASSERT_TRUE(world.driver.Press(kClose));
    EXPECT_FALSE(world.driver.IsActive(kInterstitial));
    EXPECT_TRUE(data->interstitialAd->IsInterstitialLoaded());  // reloaded by the closed handler
    ReturnWithCount(world, 4);
    EXPECT_TRUE(world.driver.IsActive(kInterstitial));
}
