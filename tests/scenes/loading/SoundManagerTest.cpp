// Music and effects by name: the fade before a change of music and its queue, the ten
// effect sources, the messages for names without a clip, and the volumes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "LoadingTestWorld.h"
#include "support/SilentWav.h"
#include "core/services/SoundManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/res/Resources.h"

namespace {

// A world with short silent clips in its own asset folder and a scene that holds nothing but a
// SoundManager. The tests drive the manager through it and read the sources directly.
class SoundWorld {
public:
    SoundWorld() {
        root_ = std::filesystem::path(world.driver.DataDir()) / "assets";
        // Eight seconds of music outlast the fades tested here, so a tune that falls silent was
        // stopped and did not run out. Effects last one second, which is 60 frames.
        for (const char* name : {"tuneA", "tuneB", "tuneC"}) SilentWav::Write(root_ / "Audio/BGM" / (std::string(name) + ".wav"), 8.0f);
        for (const char* name : {"beep", "boop"}) SilentWav::Write(root_ / "Audio/SE" / (std::string(name) + ".wav"), 1.0f);
        // Two files that look like clips by their extension alone. An ofstream makes files but no
        // folders, so these lines have to follow the writes above.
        std::ofstream(root_ / "Audio/SE/junk.wav") << "not a sound";
        std::ofstream(root_ / "Audio/SE/empty.ogg");
        auto roots = engine::Resources::Current().Roots();
        // Put in front of the existing roots and set before the scene opens, since the manager has
        // its clips by name as soon as OpenBuilt returns.
        roots.insert(roots.begin(), root_);
        engine::Resources::Current().SetRoots(roots);
        world.driver.OpenBuilt("Sound", [](engine::Scene& scene) { scene.CreateObject("SoundManager").AddComponent<SoundManager>(); });
        sound = SoundManager::It();
    }
    ~SoundWorld() {
        // The roots belong to the whole process. The list is read afresh and only this folder is
        // taken out, so later tests do not search it and other roots stay.
        auto roots = engine::Resources::Current().Roots();
        std::erase(roots, root_);
        engine::Resources::Current().SetRoots(roots);
    }

    std::string Playing() const {
        const engine::AudioClip* clip = sound->bgmSource->PlayingClip();
        return clip ? clip->name : std::string();
    }
    int BusyEffectSources() const {
        int n = 0;
        for (auto* s : sound->seSources) n += s->IsPlaying() ? 1 : 0;
        return n;
    }

    LoadingTestWorld world;
    // Points at the component in the scene and owns nothing; it is valid as long as the world's
    // scene is.
    SoundManager* sound = nullptr;

private:
    std::filesystem::path root_;
};

}  // namespace

TEST(SoundManager, MakesOneLoopingMusicSourceAndTenEffectSourcesAtTheSettingsVolumes) {
    SoundWorld w;
    ASSERT_NE(w.sound, nullptr);
    ASSERT_NE(w.sound->bgmSource, nullptr);
    EXPECT_TRUE(w.sound->bgmSource->loop);
    EXPECT_FLOAT_EQ(w.sound->bgmSource->Volume(), 0.6f);
    ASSERT_EQ(w.sound->seSources.size(), 10u);
    for (auto* s : w.sound->seSources) EXPECT_FLOAT_EQ(s->Volume(), 0.6f);
    // One music source and ten effect sources, all on the manager's own object.
    EXPECT_EQ(w.sound->Object().GetComponents<engine::AudioSource>().size(), 11u);
    EXPECT_TRUE(w.sound->bgmClips.count("tuneA"));
    ASSERT_TRUE(w.sound->seClips.count("beep"));
    EXPECT_FLOAT_EQ(w.sound->seClips["beep"]->length, 1.0f);
    EXPECT_FLOAT_EQ(w.sound->bgmClips["tuneA"]->length, 8.0f);
    EXPECT_FALSE(w.sound->bgmSource->IsPlaying());
    // Files that are no clips are left out, each with a message.
    EXPECT_FALSE(w.sound->seClips.count("junk"));
    EXPECT_FALSE(w.sound->seClips.count("empty"));
    int told = 0;
    for (const auto& line : w.world.logs) told += line.rfind("not a WAV or Ogg Vorbis clip: ", 0) == 0 ? 1 : 0;
    EXPECT_EQ(told, 2);
}

TEST(SoundManager, ChangingMusicFadesTheOldOneOutThenStartsTheNewAtTheSettingsVolume) {
    SoundWorld w;
    // Full volume makes the fade easy to count; the settings' 0.6 would be gone after 24 frames.
    w.sound->ChangeVolume(1.0f, 1.0f);
    w.sound->PlayBGM("tuneA", 0.9f);
    EXPECT_EQ(w.Playing(), "tuneA");
    EXPECT_FALSE(w.sound->isFadingOut);

    // The same music again does nothing, whatever the speed.
    w.sound->PlayBGM("tuneA", 5.0f);
    EXPECT_FALSE(w.sound->isFadingOut);
    // Still 0.9 from the first call: asking for the playing tune returns before the speed is
    // stored.
    EXPECT_FLOAT_EQ(w.sound->fadeSpeed, 0.9f);

    w.sound->PlayBGM("tuneB", 1.5f);
    EXPECT_TRUE(w.sound->isFadingOut);
    EXPECT_EQ(w.sound->nextBgmName, "tuneB");
    // 1.0 at 1.5 a second lasts two thirds of a second: 40 frames, give or take rounding.
    int frames = 0;
    // The limit of 100 frames ends the loop if the fade never finishes; the checks below then
    // fail.
    while (w.Playing() == "tuneA" && frames < 100) {
        w.world.driver.RunFrames(1);
        ++frames;
    }
    // Each frame takes off 1.5 / 60 = 0.025, and 1.0 / 0.025 = 40. A tiny float remainder may need
    // one frame more.
    EXPECT_GE(frames, 40);
    EXPECT_LE(frames, 41);
    EXPECT_EQ(w.Playing(), "tuneB");
    EXPECT_FALSE(w.sound->isFadingOut);
    EXPECT_TRUE(w.sound->nextBgmName.empty());
    // The new tune starts at 0.6 from the settings, not at the 1.0 set by ChangeVolume above.
    EXPECT_FLOAT_EQ(w.sound->bgmSource->Volume(), 0.6f);
}

TEST(SoundManager, TheLastMusicAskedForDuringAFadeFollowsAtItsSpeed) {
    SoundWorld w;
    w.sound->PlayBGM("tuneA", 1.0f);
    w.world.driver.RunFrames(5);
    w.sound->PlayBGM("tuneB", 1.5f);
    w.world.driver.RunFrames(3);
    // The fade is under way at about 0.6 - 3 * 0.025 = 0.525. The new request replaces the queued
    // name and the speed, while the volume goes on from where it is.
    w.sound->PlayBGM("tuneC", 0.5f);
    EXPECT_EQ(w.sound->nextBgmName, "tuneC");
    EXPECT_FLOAT_EQ(w.sound->fadeSpeed, 0.5f);
    const float before = w.sound->bgmSource->Volume();
    w.world.driver.RunFrames(6);
    // Six frames at 0.5 a second take off 6 * 0.5 / 60 = 0.05.
    EXPECT_NEAR(w.sound->bgmSource->Volume(), before - 0.05f, 1e-5f);
    ASSERT_TRUE(w.world.driver.RunUntil([&] { return !w.sound->isFadingOut; }, 200));
    EXPECT_EQ(w.Playing(), "tuneC");
}

TEST(SoundManager, FadeOutKeepsAQueuedMusicAndStopLetsTheFadeRunOn) {
    SoundWorld w;
    w.sound->PlayBGM("tuneA", 1.0f);
    w.sound->PlayBGM("tuneB", 3.0f);
    // This changes the speed of the running fade and leaves the queued name alone. From 0.6 at 6.0
    // a second the fade lasts 0.1 second, or 6 frames.
    w.sound->FadeOutBGM(6.0f);
    EXPECT_EQ(w.sound->nextBgmName, "tuneB");
    ASSERT_TRUE(w.world.driver.RunUntil([&] { return !w.sound->isFadingOut; }, 60));
    EXPECT_EQ(w.Playing(), "tuneB");

    // A fade without a queue ends in silence at the restored volume.
    w.sound->FadeOutBGM(6.0f);
    ASSERT_TRUE(w.world.driver.RunUntil([&] { return !w.sound->isFadingOut; }, 60));
    EXPECT_EQ(w.Playing(), "");
    EXPECT_FLOAT_EQ(w.sound->bgmSource->Volume(), 0.6f);

    // Stopping during a fade: the fade still ends and starts the queued music.
    w.sound->PlayBGM("tuneA", 1.0f);
    w.sound->PlayBGM("tuneC", 6.0f);
    // Stopping silences the source but leaves isFadingOut and the queued name as they are, so the
    // frames that follow still bring the fade to its end.
    w.sound->StopBGM();
    EXPECT_EQ(w.Playing(), "");
    EXPECT_TRUE(w.sound->isFadingOut);
    ASSERT_TRUE(w.world.driver.RunUntil([&] { return !w.sound->isFadingOut; }, 60));
    EXPECT_EQ(w.Playing(), "tuneC");
}

TEST(SoundManager, EffectsPlayEachOnItsOwnSourceUpToTenAtOnce) {
    SoundWorld w;
    w.sound->PlaySE("beep", 0.0f);
    w.sound->PlaySE("boop", 0.0f);
    w.world.driver.RunFrames(1);
    ASSERT_EQ(w.BusyEffectSources(), 2);
    EXPECT_EQ(w.sound->seSources[0]->clip->name, "beep");
    EXPECT_EQ(w.sound->seSources[1]->clip->name, "boop");

    // Two effects are playing already and nine more make eleven, one above the ten sources.
    for (int i = 0; i < 9; ++i) w.sound->PlaySE(i % 2 ? "beep" : "boop", 0.0f);
    w.world.driver.RunFrames(1);
    EXPECT_EQ(w.BusyEffectSources(), 10);  // the eleventh effect found no free source

    // A delayed effect waits for its time, then takes a source that has come free.
    w.world.driver.RunFrames(60);
    EXPECT_EQ(w.BusyEffectSources(), 0);
    w.sound->PlaySE("boop", 0.5f);
    // 0.5 second is 30 frames: silent after 29, playing after the thirtieth.
    w.world.driver.RunFrames(29);
    EXPECT_EQ(w.BusyEffectSources(), 0);
    w.world.driver.RunFrames(1);
    EXPECT_EQ(w.BusyEffectSources(), 1);
}

TEST(SoundManager, NamesWithoutAClipAreLoggedAndChangeNothing) {
    SoundWorld w;
    w.sound->PlayBGM("tuneA", 1.0f);
    // Asked for while tuneA plays: a name that was accepted would start a fade, so isFadingOut
    // shows that the unknown one was refused before that.
    w.sound->PlayBGM("nosuchtune", 1.0f);
    w.sound->PlaySE("nosuchse", 0.0f);
    w.world.driver.RunFrames(1);
    EXPECT_TRUE(w.world.Logged("nosuchtuneという名前のBGMがありません"));
    EXPECT_TRUE(w.world.Logged("nosuchseという名前のSEがありません"));
    EXPECT_EQ(w.Playing(), "tuneA");
    EXPECT_FALSE(w.sound->isFadingOut);
    EXPECT_EQ(w.BusyEffectSources(), 0);
}

TEST(SoundManager, ChangeVolumeSetsTheMusicAndEveryEffectSource) {
    SoundWorld w;
    // Two different values show that the first goes to the music and the second to the effects.
    w.sound->ChangeVolume(0.3f, 1.0f);
    EXPECT_FLOAT_EQ(w.sound->bgmSource->Volume(), 0.3f);
    for (auto* s : w.sound->seSources) EXPECT_FLOAT_EQ(s->Volume(), 1.0f);
}
