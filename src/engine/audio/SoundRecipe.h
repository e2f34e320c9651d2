#pragma once

#include "engine/core/Record.h"

namespace Engine {

enum class Waveform { Sine, Triangle, Square, Saw, Noise };
ENUM_NAMES(Waveform, Sine, Triangle, Square, Saw, Noise)

enum class FilterType { None, LowPass, HighPass, BandPass };
ENUM_NAMES(FilterType, None, LowPass, HighPass, BandPass)

/// A frequency that glides evenly in pitch over a note. In a recipe it is a number or a pair: `440`, `[900, 200]`.
struct Sweep {
    float From = 440.f;
    float To = 440.f;

    float At(float progress) const { return From * std::pow(To / From, progress); }
    void Transfer(Record& record);
};

/// A slow wobble of pitch or loudness.
struct Wobble {
    float Rate = 0.f;
    float Depth = 0.f;

    float At(float seconds) const { return Depth == 0.f ? 0.f : Depth * std::sin(2.f * Pi * Rate * seconds); }
    void Fields(Record& record);
};

/// One voice of a sound: an oscillator through a filter and an envelope. Times are in seconds.
struct SoundLayer {
    Waveform Wave = Waveform::Sine;
    Sweep Pitch;
    FilterType Filter = FilterType::None;
    Sweep Cutoff;
    float Resonance = 0.7f;
    /// The depth is in semitones.
    Wobble Vibrato;
    /// The depth is the share of the loudness that comes and goes.
    Wobble Tremolo;

    float Gain = 1.f;
    float Start = 0.f;
    float Attack = 0.003f;
    float Hold = 0.f;
    float Decay = 0.1f;

    /// The layer sounds once for each of these transpositions in semitones, `Step` apart.
    std::vector<float> Notes{0.f};
    float Step = 0.f;

    float NoteLength() const { return Attack + Hold + Decay; }
    float NoteStart(std::size_t index) const { return Start + Step * float(index); }
    float End() const { return NoteStart(Notes.size() - 1) + NoteLength(); }
    void Fields(Record& record);
};

/// What a sound is made from; docs/sound.md explains the fields.
struct SoundRecipe {
    std::vector<SoundLayer> Layers;
    /// The level in dBFS that the mix is brought to.
    float Peak = -4.f;
    /// Saturation, which makes a sound denser and louder at the same peak.
    float Drive = 0.f;

    float Length() const;
    void Fields(Record& record);
};

} // namespace Engine
