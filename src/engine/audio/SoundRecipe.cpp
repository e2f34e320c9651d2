/*
 * Maps recipes to and from records field by field, and checks the ranges that the synthesis
 * depends on.
 */
#include "engine/audio/SoundRecipe.h"

namespace Engine {
namespace {

constexpr float LongestSound = 30.f;
constexpr float HighestFrequency = 18000.f;

// The lower bound also keeps `Sweep::At` from dividing by a zero `From`.
bool IsAudible(float frequency) {
    return frequency >= 1.f && frequency <= HighestFrequency;
}

} // namespace

void Sweep::Transfer(Record& record) {
    std::vector<float> ends{From, To};
    // A lone number stands for a steady pitch: 440 becomes the pair 440, 440.
    if (record.IsReading() && record.IsNumber()) {
        record.Value(From);
        ends = {From, From};
    } else {
        record.Value(ends);
    }
    record.Check(ends.size() == 2 && std::ranges::all_of(ends, IsAudible),
                 "expected a frequency from 1 to 18000, or a pair of them");
    From = ends[0];
    To = ends[1];
}

void Wobble::Fields(Record& record) {
    record("Rate", Rate)("Depth", Depth);
}

void SoundLayer::Fields(Record& record) {
    record("Wave", Wave)("Pitch", Pitch)("Filter", Filter)("Cutoff", Cutoff)("Resonance", Resonance);
    record("Vibrato", Vibrato)("Tremolo", Tremolo)("Gain", Gain)("Notes", Notes)("Step", Step);
    record("Start", Start)("Attack", Attack)("Hold", Hold)("Decay", Decay);
    // This check precedes the one that calls `End()`, where `Notes.size() - 1` would wrap round
    // for an empty list.
    record.Check(!Notes.empty(), "a layer needs a note");
    record.Check(Resonance > 0.f, "the resonance must be above 0");
    record.Check(std::min({Start, Attack, Hold, Decay, Step}) >= 0.f, "a time must not be negative");
    record.Check(NoteLength() > 0.f && End() <= LongestSound, "a layer must last more than 0 and at most 30 seconds");
}

// The latest end counts, not the sum, as layers overlap. Three notes 0.1 s apart, each 0.103 s
// long, end at 0.2 + 0.103 = 0.303 s.
float SoundRecipe::Length() const {
    float length = 0.f;
    for (const SoundLayer& layer : Layers)
        length = std::max(length, layer.End());
    return length;
}

void SoundRecipe::Fields(Record& record) {
    record.Required("Layers", Layers)("Peak", Peak)("Drive", Drive);
}

} // namespace Engine
