/*
 * Plays sounds on the system's default OpenAL device, which a second thread opens while frames
 * already run. Until FinishOpening takes the result over, and for good if no device was found,
 * there is no valid context and Play drops its sound. Once open, each sound plays on a source from
 * a pool that grows on demand, fed from a buffer made once per clip path. No OpenAL source or
 * buffer call may run before the context exists, and the opened state is what guards that.
 */
#include "engine/host/OpenAlDevice.h"

#include "engine/audio/Synthesizer.h"
#include "engine/core/Log.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>

namespace Engine {
namespace {

bool IsSounding(ALuint source) {
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

// Samples are clamped before the conversion, since a value past full scale would not fit 16 bits:
// 1.5 becomes 32767, 0.5 becomes 16383.
ALuint Upload(const std::vector<float>& samples) {
    std::vector<std::int16_t> words(samples.size());
    std::ranges::transform(samples, words.begin(),
                           [](float sample) { return std::int16_t(std::clamp(sample, -1.f, 1.f) * 32767.f); });
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, AL_FORMAT_MONO16, words.data(), ALsizei(words.size() * sizeof(std::int16_t)), SampleRate);
    return buffer;
}

} // namespace

class OpenAlDevice::Context {
public:
    // OpenAL's current context belongs to the whole process, so making it current on the opening
    // thread serves the thread that plays as well.
    Context() : _device(alcOpenDevice(nullptr)), _context(_device ? alcCreateContext(_device, nullptr) : nullptr) {
        if (_context)
            alcMakeContextCurrent(_context);
    }
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    ~Context() {
        alcMakeContextCurrent(nullptr);
        if (_context)
            alcDestroyContext(_context);
        if (_device)
            alcCloseDevice(_device);
    }

    bool IsValid() const { return _context != nullptr; }

private:
    ALCdevice* _device;
    ALCcontext* _context;
};

OpenAlDevice::OpenAlDevice() : _opening(std::async(std::launch::async, [] { return std::make_unique<Context>(); })) {}

// Sources go before buffers, because a buffer still attached to a source cannot be deleted. The
// context is a member and so outlives this body.
OpenAlDevice::~OpenAlDevice() {
    for (const Channel& channel : _channels)
        alDeleteSources(1, &channel.Source);
    for (const auto& [path, buffer] : _buffers)
        alDeleteBuffers(1, &buffer);
}

void OpenAlDevice::Play(VoiceId voice, const Sound& sound) {
    if (!IsOpen())
        return;
    Channel& channel = IdleChannel();
    channel.Voice = voice;
    alSourcei(channel.Source, AL_BUFFER, ALint(BufferOf(sound.Clip)));
    alSourcef(channel.Source, AL_GAIN, sound.Volume);
    alSourcef(channel.Source, AL_PITCH, sound.Pitch);
    alSourcei(channel.Source, AL_LOOPING, sound.Loop);
    alSourcePlay(channel.Source);
}

void OpenAlDevice::Stop(VoiceId voice) {
    // A channel keeps its voice after its sound has ended, until reused; stopping it then changes
    // nothing.
    if (const auto channel = std::ranges::find(_channels, voice, &Channel::Voice); channel != _channels.end())
        alSourceStop(channel->Source);
}

void OpenAlDevice::FinishOpening() {
    if (!_opening.valid() || _opening.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        return;
    // Taking the result leaves the future invalid, so later calls return above and the warning
    // comes at most once.
    _context = _opening.get();
    if (!IsOpen())
        Log::Warning("No audio device was found; the game runs silent.");
}

bool OpenAlDevice::IsOpen() const {
    return _context && _context->IsValid();
}

OpenAlDevice::Channel& OpenAlDevice::IdleChannel() {
    if (const auto idle = std::ranges::find_if_not(_channels, IsSounding, &Channel::Source); idle != _channels.end())
        return *idle;
    // Growing the vector may move the channels, so a reference returned earlier must not be held
    // across this call.
    Channel& channel = _channels.emplace_back();
    alGenSources(1, &channel.Source);
    return channel;
}

unsigned OpenAlDevice::BufferOf(const AudioClip& clip) {
    const auto [entry, isNew] = _buffers.try_emplace(clip.Path());
    if (isNew)
        entry->second = Upload(clip.MakeSamples());
    return entry->second;
}

} // namespace Engine
