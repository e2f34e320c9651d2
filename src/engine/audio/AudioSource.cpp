/*
 * Takes one voice at a time from idle through delayed to started, by the real clock. A request
 * stops the old voice, takes a new id and starts at once when no delay is left; otherwise a later
 * frame starts it.
 */
#include "engine/audio/AudioSource.h"

#include "engine/core/Host.h"

namespace Engine {
namespace {

constexpr float LowestPitch = 0.01f;

VoiceId lastVoice = 0;

} // namespace

void AudioSource::Play(Sound sound, float delay) {
    Stop();
    _sound = std::move(sound);
    _sound.Pitch = std::max(LowestPitch, _sound.Pitch);
    _sound.Volume = Clamp01(_sound.Volume);
    _voice = ++lastVoice;
    _state = State::Delayed;
    _startTime = Time::PreciseRealNow() + delay;
    StartIfDue();
}

void AudioSource::Stop() {
    if (std::exchange(_state, State::Idle) == State::Started)
        Host::Current().Audio().Stop(_voice);
}

bool AudioSource::IsPlaying() const {
    if (_state != State::Started)
        return _state == State::Delayed;
    return _sound.Loop || Time::PreciseRealNow() < _startTime + _sound.Clip.Length() / _sound.Pitch;
}

void AudioSource::OnFrame() {
    StartIfDue();
}

void AudioSource::StartIfDue() {
    if (_state != State::Delayed || Time::PreciseRealNow() < _startTime)
        return;
    _state = State::Started;
    // The end is counted from the actual start, since the frame may come later than the due time.
    _startTime = Time::PreciseRealNow();
    Host::Current().Audio().Play(_voice, _sound);
}

void SoundHandle::Stop() const {
    if (IsPlaying())
        _source->Stop();
}

} // namespace Engine
