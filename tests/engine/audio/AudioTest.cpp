/*
 * Writes small JSON recipes, loads them as clips and checks the samples they make, the flaws found
 * in them and how a source plays them. Pitch is judged by counting falls through zero. The
 * playback tests step frames, then ask the source and the host's speakers what happened.
 */
#include "engine/audio/AudioSource.h"
#include "engine/audio/Synthesizer.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

class AudioTest : public EngineTest {
protected:
    AudioClip Clip(std::string_view layer, std::string_view rest = "") {
        // The layer text lands inside the braces of the single layer and the rest after the
        // closing bracket of the array, so a rest that isn't empty has to start with a comma.
        WriteContent("Beep.json", fmt::format(R"({{"Layers": [{{{}}}]{}}})", layer, rest));
        return AudioClip("Beep.json");
    }

    static int CountCycles(std::span<const float> samples) {
        int cycles = 0;
        for (std::size_t i = 1; i < samples.size(); ++i)
            cycles += samples[i - 1] > 0.f && samples[i] <= 0.f;
        return cycles;
    }
};

TEST_F(AudioTest, NotesSoundAtTheirPitchAndTime) {
    for (const char* wave : {"Sine", "Triangle", "Square", "Saw"}) {
        // Half a second at 200 Hz holds 100 cycles. Twelve semitones up doubles the pitch, so the
        // second half holds 200.
        const AudioClip clip = Clip(fmt::format(
            R"("Wave": "{}", "Pitch": 200, "Attack": 0.1, "Decay": 0.4, "Notes": [0, 12], "Step": 0.5)", wave));
        const std::vector<float> samples = clip.MakeSamples();
        EXPECT_FLOAT_EQ(clip.Length(), 1.f);
        ASSERT_EQ(samples.size(), SampleRate);
        EXPECT_NEAR(CountCycles(std::span(samples).first(SampleRate / 2)), 100, 1) << wave;
        EXPECT_NEAR(CountCycles(std::span(samples).last(SampleRate / 2)), 200, 1) << wave;
    }
}

TEST_F(AudioTest, FiltersKeepTheirPartOfTheNoise) {
    const auto cycles = [this](const char* filter) {
        const auto layer = fmt::format(R"("Wave": "Noise", "Decay": 1, "Cutoff": 500, "Filter": "{}")", filter);
        return CountCycles(Clip(layer).MakeSamples());
    };
    EXPECT_NEAR(cycles("LowPass"), 500, 150);
    EXPECT_NEAR(cycles("BandPass"), 2500, 1000);
    EXPECT_GT(cycles("HighPass"), 10000);
}

TEST_F(AudioTest, FlawsAreFound) {
    EXPECT_EQ(Clip("").FindFlaw(), std::nullopt);
    EXPECT_EQ(Clip(R"("Gain": 0)").FindFlaw(), "is silent");
    EXPECT_EQ(Clip("", R"(, "Peak": -1)").FindFlaw(), "peaks above -3 dBFS");
    EXPECT_EQ(Clip(R"("Wave": "Square", "Attack": 0)").FindFlaw(), "starts with a click");
    EXPECT_EQ(Clip(R"("Wave": "Square", "Hold": 0.1, "Decay": 0)").FindFlaw(), "ends with a click");
}

TEST_F(AudioTest, BrokenRecipeIsReportedOnceAndPlaysAsNothing) {
    AudioSource& source = NewObject().Add<AudioSource>();
    source.Play({Clip(R"("Pitch": [440, 0])")});
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_TRUE(source.Current().Clip.MakeSamples().empty());
    EXPECT_EQ(CountLogged("Beep.json"), 1);
    EXPECT_TRUE(TakeError("Layers[0].Pitch"));
}

TEST_F(AudioTest, SourceIsBusyThroughDelayAndClipOnTheRealClock) {
    Time::SetScale(0.f);
    AudioSource& source = NewObject().Add<AudioSource>();
    // The delay takes 30 frames, and a one-second clip at double pitch takes 30 more. Frames 27,
    // 57 and 63 thus fall in the delay, in the clip and after it, though scaled time stands still.
    source.Play({.Clip = Clip(R"("Decay": 1)"), .Pitch = 2.f}, 0.5f);
    RunFrames(27);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(_host.Speakers.CountPlayed("Beep"), 0);
    RunFrames(30);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(_host.Speakers.CountPlayed("Beep"), 1);
    RunFrames(6);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, LoopPlaysUntilItsObjectGoes) {
    AudioSource& source = NewObject().Add<AudioSource>();
    source.Play({.Clip = Clip(""), .Loop = true});
    // Taken now, since the source is gone when the speakers are asked.
    const VoiceId voice = source.Voice();
    RunFrames(60);
    EXPECT_TRUE(source.IsPlaying());
    Destroy(source.Object());
    RunFrames();
    EXPECT_EQ(_host.Speakers.Stopped, std::vector{voice});
}

} // namespace
} // namespace Engine
