#pragma once

#include "engine/audio/AudioDevice.h"

#include <future>
#include <map>

namespace Engine {

/// The system's speakers. Without any it logs a warning and stays silent.
class OpenAlDevice : public AudioDevice {
public:
    /// Finding the speakers can take long, so it happens beside the first frames.
    OpenAlDevice();
    ~OpenAlDevice() override;

    /// Takes the speakers into use once the search has ended. Call it every frame.
    void FinishOpening();

    void Play(VoiceId voice, const Sound& sound) override;
    void Stop(VoiceId voice) override;

private:
    class Context;

    struct Channel {
        unsigned Source = 0;
        VoiceId Voice = 0;
    };

    bool IsOpen() const;
    Channel& IdleChannel();
    unsigned BufferOf(const AudioClip& clip);

    std::future<std::unique_ptr<Context>> _opening;
    std::unique_ptr<Context> _context;
    std::vector<Channel> _channels;
    std::map<std::string, unsigned> _buffers;
};

} // namespace Engine
