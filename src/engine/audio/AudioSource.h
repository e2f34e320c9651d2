#pragma once

#include "engine/audio/AudioDevice.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Plays one sound at a time. It is busy from the request, delay included, until the clip ends on the engine's real
/// clock, whatever the time scale and whether or not there are speakers.
class AudioSource : public Component {
public:
    /// Replaces whatever was playing.
    void Play(Sound sound, float delay = 0.f);
    void Stop();
    bool IsPlaying() const;

    /// The latest request and its voice.
    const Sound& Current() const { return _sound; }
    VoiceId Voice() const { return _voice; }

private:
    enum class State { Idle, Delayed, Started };

    void OnFrame() override;
    void OnDisable() override { Stop(); }

    void StartIfDue();

    Sound _sound;
    State _state = State::Idle;
    VoiceId _voice = 0;
    double _startTime = 0.0;
};

/// One playing of a sound. Once that has ended the handle is spent, even if its source has gone on to another sound.
class SoundHandle {
public:
    SoundHandle() = default;
    explicit SoundHandle(AudioSource& source) : _source(source), _voice(source.Voice()) {}

    /// False when the request was dropped.
    explicit operator bool() const { return bool(_source); }
    Ref<AudioSource> Source() const { return _source; }

    bool IsPlaying() const { return _source && _source->Voice() == _voice && _source->IsPlaying(); }
    void Stop() const;

private:
    Ref<AudioSource> _source;
    VoiceId _voice = 0;
};

} // namespace Engine
