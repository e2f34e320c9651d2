#pragma once

#include <vector>

namespace Engine {

struct SoundRecipe;

inline constexpr int SampleRate = 44100;

/// The mono samples of a recipe. The same recipe always gives the same samples.
std::vector<float> Synthesize(const SoundRecipe& recipe);

float PeakOf(const std::vector<float>& samples);
float DecibelsToGain(float decibels);

} // namespace Engine
