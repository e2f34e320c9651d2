#pragma once

#include "engine/audio/AudioSource.h"

namespace Drune {
using namespace Engine;

struct PlayClipOptions {
    float volume = 1.f;
    bool loop = false;
    float delay = 0.f;
    float pitchVariance = 0.f;
    bool isMusic = false;
};

/// The one way that game code makes sound: it plays clips by name on a small pool of sources.
class SoundManager : public Component {
public:
    /// A named sound; one of its clips is picked at random for each play.
    struct SoundClip {
        std::string Name;
        std::vector<AudioClip> Clips;
    };

    bool _soundDebugEnabled = false;
    int _audioSourceLimit = 10;
    std::vector<SoundClip> _soundClips;

    /// Registers the "SoundManager" template, with a sound for each recipe in a content folder, named after its file.
    static void RegisterTemplate(std::string folder);

    /// Made from the "SoundManager" template on first use; it outlives scenes. Without the template it knows no sounds.
    static SoundManager& Instance();

    /// The handle is empty when the player switched the sound off, the name is unknown or every source is busy.
    static SoundHandle PlayClip(std::string_view clipName, const PlayClipOptions& options = {});

private:
    SoundHandle Play(std::string_view clipName, const PlayClipOptions& options);
    const SoundClip* FindSound(std::string_view clipName) const;
    AudioSource* FindIdleAudioSource() const;
    AudioSource* TryCreateAudioSource();

    static inline Ref<SoundManager> _instance;
    std::vector<Ref<AudioSource>> _audioSources;
};

} // namespace Drune
