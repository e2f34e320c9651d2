/*
 * Plays one small generated sound through the SoundManager and reads what reached the host's
 * speakers and haptics. The tests cover the settings, name lookup, the limited pool of sources and
 * handles that outlive their sound.
 */
#include "framework/feedback/SoundManager.h"

#include "framework/feedback/HapticsManager.h"
#include "framework/prefs/Prefs.h"
#include "support/EngineTest.h"

namespace Drune {
namespace {

class SoundManagerTest : public EngineTest {
protected:
    SoundManagerTest() {
        WriteContent("sounds/Click.json", R"({"Layers": [{"Decay": 0.5}]})");
        SoundManager::RegisterTemplate("sounds");
    }
};

TEST_F(SoundManagerTest, EachSettingGatesItsOwnOutput) {
    Prefs::SetInt("SoundFXEnabled", 0);
    EXPECT_FALSE(SoundManager::PlayClip("Click"));
    // The setting is checked before the name, so even an unknown clip logs nothing while sound is
    // off.
    EXPECT_FALSE(SoundManager::PlayClip("Unknown"));
    EXPECT_EQ(CountLogged("[SoundManager]"), 0);
    EXPECT_TRUE(SoundManager::PlayClip("Click", {.isMusic = true}));
    Prefs::SetInt("MusicEnabled", 0);
    EXPECT_FALSE(SoundManager::PlayClip("Click", {.isMusic = true}));
    // Any value other than the 0 above is meant to count as on, as 2 shows.
    Prefs::SetInt("MusicEnabled", 2);
    EXPECT_TRUE(SoundManager::PlayClip("Click", {.isMusic = true}));

    HapticsManager::PlayHaptic(HapticPreset::SoftImpact);
    Prefs::SetInt("HapticsEnabled", 0);
    HapticsManager::PlayHaptic(HapticPreset::Warning);
    EXPECT_EQ(_host.Haptics, std::vector{HapticPreset::SoftImpact});
}

TEST_F(SoundManagerTest, NamesMatchExactly) {
    EXPECT_FALSE(SoundManager::PlayClip("click"));
    EXPECT_EQ(CountLogged("[SoundManager] Sound not found: click"), 1);
}

TEST_F(SoundManagerTest, FullPoolDropsTheSoundAndAFreedSourceKeepsNothingOfItsLast) {
    std::vector<SoundHandle> sounds;
    // Looping sounds never end by themselves, so ten of them keep the whole pool busy and the next
    // one is refused.
    for (int i = 0; i < 10; ++i)
        sounds.push_back(SoundManager::PlayClip("Click", {.volume = 0.2f, .loop = true, .pitchVariance = 0.1f}));
    EXPECT_FALSE(SoundManager::PlayClip("Click"));
    // The two results are copies, so they stay valid while later sounds are added to the list.
    const auto [lowest, highest] = std::ranges::minmax(_host.Speakers.Played, {}, &Sound::Pitch);
    EXPECT_TRUE(0.9f <= lowest.Pitch && lowest.Pitch < highest.Pitch && highest.Pitch <= 1.1f);

    sounds[3].Stop();
    // The only free source is the one just stopped. Its new sound must start from the defaults,
    // not from the volume, pitch and loop of the last.
    EXPECT_EQ(SoundManager::PlayClip("Click").Source(), sounds[3].Source());
    const Sound& played = _host.Speakers.Played.back();
    EXPECT_EQ(std::tuple(played.Volume, played.Pitch, played.Loop), std::tuple(1.f, 1.f, false));
}

TEST_F(SoundManagerTest, StoppingAnEndedSoundSparesTheOneThatReusedItsSource) {
    const SoundHandle ended = SoundManager::PlayClip("Click");
    RunSeconds(1.f);
    const SoundHandle next = SoundManager::PlayClip("Click");
    // The test has a point only if the source was reused, hence the fatal check. The old handle
    // must then tell its own play from the new one on the same source.
    ASSERT_EQ(next.Source(), ended.Source());
    ended.Stop();
    EXPECT_TRUE(next.IsPlaying());
}

TEST_F(SoundManagerTest, DelayedSoundSurvivesASceneChange) {
    SoundManager::PlayClip("Click", {.delay = 0.5f});
    Scenes::Register("Next", [](SceneObject&) {});
    // The scene changes before the delay of 0.5 s has run out, so the waiting sound must not
    // belong to the old scene.
    Scenes::Load("Next");
    RunSeconds(1.f);
    EXPECT_EQ(_host.Speakers.CountPlayed("Click"), 1);
}

} // namespace
} // namespace Drune
