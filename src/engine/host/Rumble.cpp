/*
 * Turns haptic presets into a strength and a duration for SDL's simple rumble. The first Play
 * searches for a device, and later ones reuse what it found.
 */
#include "engine/host/Rumble.h"

#include <SDL.h>

#include <utility>

namespace Engine {
namespace {

struct Pulse {
    float Strength = 0.f;
    Uint32 Milliseconds = 0;
};

Pulse PulseOf(HapticPreset preset) {
    switch (preset) {
    case HapticPreset::Selection: return {0.3f, 20};
    case HapticPreset::Success: return {0.6f, 120};
    case HapticPreset::Warning: return {0.8f, 200};
    case HapticPreset::Failure: return {1.f, 350};
    case HapticPreset::LightImpact: return {0.3f, 40};
    case HapticPreset::MediumImpact: return {0.6f, 70};
    case HapticPreset::HeavyImpact: return {1.f, 140};
    case HapticPreset::RigidImpact: return {1.f, 35};
    case HapticPreset::SoftImpact: return {0.2f, 130};
    }
    return {};
}

} // namespace

Rumble::~Rumble() {
    if (_device)
        SDL_HapticClose(_device);
}

void Rumble::Play(HapticPreset preset) {
    // The flag is set even if the search fails, so a machine without a device is searched once,
    // and one plugged in later stays unused.
    if (!std::exchange(_hasSearched, true))
        Open();
    if (const Pulse pulse = PulseOf(preset); _device)
        SDL_HapticRumblePlay(_device, pulse.Strength, pulse.Milliseconds);
}

void Rumble::Open() {
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0)
        return;
    for (int index = 0; !_device && index < SDL_NumHaptics(); ++index) {
        _device = SDL_HapticOpen(index);
        // Resetting the pointer to null keeps the loop going to the next device; one that can
        // rumble ends it.
        if (_device && SDL_HapticRumbleInit(_device) != 0)
            SDL_HapticClose(std::exchange(_device, nullptr));
    }
}

} // namespace Engine
