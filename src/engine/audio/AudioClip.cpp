/*
 * Turns a content path into a sound whose recipe is read only when it is needed. Copies of a clip
 * share one data block, so the first call that needs the recipe, be it for the length, the samples
 * or the flaw check, loads it for all of them. The samples are not kept: each request synthesises
 * them again.
 */
#include "engine/audio/AudioClip.h"

#include "engine/assets/Content.h"
#include "engine/audio/SoundRecipe.h"
#include "engine/audio/Synthesizer.h"
#include "engine/core/Log.h"

#include <filesystem>

namespace Engine {
namespace {

// As gains these are 0.01 for -40 dB and about 0.71 for -3 dB.
constexpr float QuietestPeak = -40.f;
constexpr float LoudestPeak = -3.f;
/// A clip clicks when it is this loud within its first or last few samples.
constexpr float ClickLevel = 0.03f;
constexpr std::ptrdiff_t ClickSamples = 4;

template <class Iterator>
bool Clicks(Iterator edge) {
    return std::any_of(edge, edge + ClickSamples, [](float sample) { return std::abs(sample) > ClickLevel; });
}

} // namespace

struct AudioClip::Data {
    std::string Path;
    std::optional<SoundRecipe> Recipe;
};

AudioClip::AudioClip(std::string path) : _data(std::make_shared<Data>(Data{std::move(path)})) {}

std::vector<AudioClip> AudioClip::AllIn(std::string_view folder) {
    const std::vector<std::string> paths = Content::List(folder, ".json");
    return {paths.begin(), paths.end()};
}

std::string AudioClip::Path() const {
    return _data ? _data->Path : "";
}

std::string AudioClip::Name() const {
    return std::filesystem::path(Path()).stem().string();
}

float AudioClip::Length() const {
    return Recipe().Length();
}

std::vector<float> AudioClip::MakeSamples() const {
    return Synthesize(Recipe());
}

std::optional<std::string> AudioClip::FindFlaw() const {
    const std::vector<float> samples = MakeSamples();
    const float peak = PeakOf(samples);
    // This test has to come first: it also makes sure that there are enough samples for the click
    // tests to read from either end.
    if (std::ssize(samples) < ClickSamples || peak < DecibelsToGain(QuietestPeak))
        return "is silent";
    if (peak > DecibelsToGain(LoudestPeak))
        return "peaks above -3 dBFS";
    if (Clicks(samples.begin()))
        return "starts with a click";
    if (Clicks(samples.rbegin()))
        return "ends with a click";
    return std::nullopt;
}

const SoundRecipe& AudioClip::Recipe() const {
    static const SoundRecipe silence;
    if (!_data)
        return silence;
    if (!_data->Recipe) {
        // Silence is stored before loading, so a failed load leaves it in place and the filled
        // optional keeps the file from being tried again.
        _data->Recipe = silence;
        Guarded([this] { _data->Recipe = Content::Load<SoundRecipe>(_data->Path); });
    }
    return *_data->Recipe;
}

} // namespace Engine
