#pragma once

#include "engine/audio/AudioDevice.h"

#include <algorithm>

namespace Engine {

/// Speakers that only remember what they were asked to play.
class RecordingAudioDevice : public AudioDevice {
public:
    void Play(VoiceId, const Sound& sound) override { Played.push_back(sound); }
    void Stop(VoiceId voice) override { Stopped.push_back(voice); }

    /// How often the clip of that name has started.
    int CountPlayed(std::string_view name) const {
        return int(std::ranges::count(Played, name, [](const Sound& sound) { return sound.Clip.Name(); }));
    }

    std::vector<Sound> Played;
    std::vector<VoiceId> Stopped;
};

} // namespace Engine
