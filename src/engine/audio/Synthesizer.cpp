/*
 * Renders a recipe into one mono buffer. The recipe's length fixes the size of the buffer, then
 * each note of each layer is added on top of what is there, passing from oscillator through filter
 * to loudness. Saturation, if asked for, and the final levelling work on the finished mix, because
 * both depend on its overall peak.
 */
#include "engine/audio/Synthesizer.h"

#include "engine/audio/SoundRecipe.h"
#include "engine/core/Random.h"

namespace Engine {
namespace {

constexpr float SampleTime = 1.f / float(SampleRate);
/// Sweeps are followed once in this many samples: the ear cannot tell, and it saves most of the time.
constexpr std::size_t ControlInterval = 16;

// Keeps its place in the cycle as a phase from 0 up to 1. `Tune` must come before the first
// `Next`, because the saw and square shapes divide by the step. The noise generator is borrowed
// and must outlive the oscillator.
class Oscillator {
public:
    Oscillator(Waveform wave, RandomGenerator& noise) : _wave(wave), _noise(noise) {}

    // Transposition can push a pitch beyond the recipe's limit. A step below 0.5 keeps the two
    // rounded sides of a jump from overlapping, and lets `Wrapped` get by with a single
    // subtraction.
    void Tune(float frequency) { _step = std::min(frequency * SampleTime, 0.45f); }

    float Next() {
        const float value = Shape();
        _phase = Wrapped(_phase + _step);
        return value;
    }

private:
    static float Wrapped(float phase) { return phase >= 1.f ? phase - 1.f : phase; }

    float Shape() {
        switch (_wave) {
        case Waveform::Sine: return std::sin(2.f * Pi * _phase);
        case Waveform::Triangle: return 1.f - 4.f * std::abs(Wrapped(_phase + 0.25f) - 0.5f);
        // Two saws half a cycle apart cancel each other's slope. At phase 0.25, away from the
        // jumps, this is 0.5 - (-0.5) = 1; at 0.75 it is -1.
        case Waveform::Square: return Saw(Wrapped(_phase + 0.5f)) - Saw(_phase);
        case Waveform::Saw: return Saw(_phase);
        case Waveform::Noise: return _noise.Range(-1.f, 1.f);
        }
        return 0.f;
    }

    /// The jump is rounded over two samples, since a sharp one would alias into a whistle.
    float Saw(float phase) const {
        // Each term is above zero only within one step of the jump. At phase 0 the sum is -1 + 1 =
        // 0, the middle of the jump.
        const float afterJump = std::max(0.f, 1.f - phase / _step);
        const float beforeJump = std::max(0.f, 1.f - (1.f - phase) / _step);
        return 2.f * phase - 1.f + afterJump * afterJump - beforeJump * beforeJump;
    }

    Waveform _wave;
    RandomGenerator& _noise;
    float _phase = 0.f;
    float _step = 0.f;
};

/// A state-variable filter, which stays stable while its cutoff sweeps.
class Filter {
public:
    Filter(FilterType type, float resonance) : _type(type), _damping(1.f / resonance) {}

    // The tangent grows without bound towards half the sample rate, 22050 Hz; the recipe's limit
    // of 18000 Hz stays below that.
    void Tune(float cutoff) { _slope = std::tan(Pi * cutoff * SampleTime); }

    float Pass(float input) {
        if (_type == FilterType::None)
            return input;
        // Solves the feedback within the same sample instead of using the last output, which is
        // where the division comes from. The two state updates below must use these new values.
        const float band = (_band + _slope * (input - _low)) / (1.f + _slope * (_slope + _damping));
        const float low = _low + _slope * band;
        _band = 2.f * band - _band;
        _low = 2.f * low - _low;
        if (_type == FilterType::LowPass)
            return low;
        return _type == FilterType::BandPass ? band : input - _damping * band - low;
    }

private:
    FilterType _type;
    float _damping;
    float _slope = 0.f;
    float _band = 0.f;
    float _low = 0.f;
};

float Envelope(const SoundLayer& layer, float time) {
    // With an attack of 0 this is never true, so `smoothstep` does not get two equal edges.
    if (time < layer.Attack)
        return glm::smoothstep(0.f, layer.Attack, time);
    const float decayed = InverseLerp(0.f, layer.Decay, time - layer.Attack - layer.Hold);
    // The cube falls fast and then tails off: halfway through the decay the gain is 0.125.
    return (1.f - decayed) * (1.f - decayed) * (1.f - decayed);
}

float Loudness(const SoundLayer& layer, float time) {
    // The dip swings between 0 and the depth, so tremolo only ever lowers the loudness: a depth of
    // 0.4 moves it between 1 and 0.6 of its value.
    const float dip = 0.5f * (layer.Tremolo.Depth - layer.Tremolo.At(time));
    return layer.Gain * Envelope(layer, time) * (1.f - dip);
}

void AddNote(const SoundLayer& layer, float semitones, RandomGenerator& noise, std::span<float> output) {
    Oscillator oscillator(layer.Wave, noise);
    Filter filter(layer.Filter, layer.Resonance);
    for (std::size_t i = 0; i < output.size(); ++i) {
        const float time = float(i) * SampleTime;
        // The first pass, at 0, tunes both parts before any sample is drawn. Vibrato is added in
        // semitones, so 12 of them double the frequency.
        if (i % ControlInterval == 0) {
            const float progress = time / layer.NoteLength();
            oscillator.Tune(layer.Pitch.At(progress) * std::exp2((semitones + layer.Vibrato.At(time)) / 12.f));
            filter.Tune(layer.Cutoff.At(progress));
        }
        output[i] += filter.Pass(oscillator.Next()) * Loudness(layer, time);
    }
}

std::size_t SampleCount(float seconds) {
    return std::size_t(seconds * float(SampleRate));
}

void AddLayer(const SoundLayer& layer, RandomGenerator& noise, std::span<float> mix) {
    for (std::size_t note = 0; note < layer.Notes.size(); ++note) {
        // Both cuts are limited to what is left of the mix, since rounding in the float times
        // could otherwise take the last note past its end.
        const std::span<float> rest = mix.subspan(std::min(SampleCount(layer.NoteStart(note)), mix.size()));
        AddNote(layer, layer.Notes[note], noise, rest.first(std::min(SampleCount(layer.NoteLength()), rest.size())));
    }
}

void Normalize(std::vector<float>& samples, float peak) {
    // A silent mix stays as it is; scaling it would divide by zero.
    if (const float current = PeakOf(samples); current > 0.f)
        for (float& sample : samples)
            sample *= peak / current;
}

void Saturate(std::vector<float>& samples, float drive) {
    // The drive sets how far the peak reaches into the curve. At 2, the peak becomes 0.96 and a
    // sample half as high becomes 0.76, so quiet parts gain on loud ones.
    Normalize(samples, drive);
    for (float& sample : samples)
        sample = std::tanh(sample);
}

} // namespace

std::vector<float> Synthesize(const SoundRecipe& recipe) {
    std::vector<float> mix(SampleCount(recipe.Length()));
    // One generator runs through all the notes in order, so moving a noise layer changes the
    // samples of the others.
    RandomGenerator noise;
    for (const SoundLayer& layer : recipe.Layers)
        AddLayer(layer, noise, mix);
    if (recipe.Drive > 0.f)
        Saturate(mix, recipe.Drive);
    Normalize(mix, DecibelsToGain(recipe.Peak));
    return mix;
}

float PeakOf(const std::vector<float>& samples) {
    float peak = 0.f;
    for (const float sample : samples)
        peak = std::max(peak, std::abs(sample));
    return peak;
}

// Every 20 dB is a factor of ten: -20 gives 0.1.
float DecibelsToGain(float decibels) {
    return std::pow(10.f, decibels / 20.f);
}

} // namespace Engine
