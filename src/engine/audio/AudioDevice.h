#pragma once

#include "engine/audio/AudioClip.h"

#include <cstdint>

namespace Engine {

/// A clip and how it is played.
struct Sound {
    AudioClip Clip;
    float Volume = 1.f;
    /// The speed of playback: 2 is an octave higher and half as long.
    float Pitch = 1.f;
    bool Loop = false;
};

/// Names one playing of a sound, and never another.
using VoiceId = std::uint64_t;

/// The host's speakers.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    virtual void Play(VoiceId voice, const Sound& sound) = 0;
    /// Does nothing when the voice has ended.
    virtual void Stop(VoiceId voice) = 0;
};

} // namespace Engine
