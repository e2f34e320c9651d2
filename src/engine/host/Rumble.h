#pragma once

#include "engine/audio/HapticPreset.h"

struct _SDL_Haptic;

namespace Engine {

/// Plays haptic patterns on the first device that can vibrate, if there is one. SDL must outlive it.
class Rumble {
public:
    Rumble() = default;
    Rumble(const Rumble&) = delete;
    Rumble& operator=(const Rumble&) = delete;
    ~Rumble();

    void Play(HapticPreset preset);

private:
    void Open();

    _SDL_Haptic* _device = nullptr;
    bool _hasSearched = false;
};

} // namespace Engine
