/*
 * Plays named sounds through one manager, made on first use and kept across scenes. PlayClip looks
 * at the player's switch before it asks for the instance, so a muted sound neither builds the
 * manager nor takes up a source. Play then looks up the name, takes an idle source or adds one up
 * to the limit, and starts a randomly picked clip on it. RegisterTemplate has to come before the
 * first use, because a manager built without the template is kept as it is.
 */
#include "framework/feedback/SoundManager.h"

#include "engine/assets/Assets.h"
#include "engine/core/Random.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "framework/prefs/Prefs.h"

namespace Drune {
namespace {

constexpr const char* TemplatePath = "SoundManager";

SoundManager& AddManager(SceneObject& parent, const std::vector<AudioClip>& clips) {
    SoundManager& manager = parent.AddChild(TemplatePath).Add<SoundManager>();
    for (const AudioClip& clip : clips)
        manager._soundClips.push_back({clip.Name(), {clip}});
    return manager;
}

bool IsSwitchedOn(bool isMusic) {
    // Both settings count as on until a value is stored.
    return Prefs::GetInt(isMusic ? "MusicEnabled" : "SoundFXEnabled", 1) != 0;
}

/// Chance comes from the cosmetic stream, so that muting the game does not change a battle.
Sound PickSound(const std::vector<AudioClip>& clips, const PlayClipOptions& options) {
    // Needs at least one clip, which FindSound ensures. A pitch variance of 0.1 gives a pitch
    // between 0.9 and 1.1.
    RandomGenerator& chance = Random::Cosmetic();
    return {.Clip = clips[std::size_t(chance.Range(0, int(clips.size())))],
            .Volume = options.volume,
            .Pitch = chance.Range(1.f - options.pitchVariance, 1.f + options.pitchVariance),
            .Loop = options.loop};
}

} // namespace

void SoundManager::RegisterTemplate(std::string folder) {
    // The folder is captured by value, since the builder can outlive this call's parameter.
    const auto build = [folder](SceneObject & parent) -> auto& {
        return AddManager(parent, AudioClip::AllIn(folder));
    };
    Assets::Register<Template<>>(TemplatePath, [build] { return Template<>(build); });
}

SoundManager& SoundManager::Instance() {
    if (!_instance) {
        const Template<>* source = Assets::Find<Template<>>(TemplatePath);
        _instance = source ? Template<SoundManager>(*source).Instantiate() : AddManager(Scenes::Root(), {});
        Scenes::KeepAcrossScenes(_instance->Object());
    }
    return *_instance;
}

SoundHandle SoundManager::PlayClip(std::string_view clipName, const PlayClipOptions& options) {
    return IsSwitchedOn(options.isMusic) ? Instance().Play(clipName, options) : SoundHandle();
}

SoundHandle SoundManager::Play(std::string_view clipName, const PlayClipOptions& options) {
    const SoundClip* sound = FindSound(clipName);
    if (!sound) {
        Log::Warning("[SoundManager] Sound not found: {}", clipName);
        return {};
    }
    AudioSource* source = FindIdleAudioSource();
    if (!source)
        source = TryCreateAudioSource();
    if (!source)
        return {};
    source->Play(PickSound(sound->Clips, options), options.delay);
    if (_soundDebugEnabled)
        Log::Info("[SoundManager] Playing clip: {}", clipName);
    return SoundHandle(*source);
}

const SoundManager::SoundClip* SoundManager::FindSound(std::string_view clipName) const {
    const auto sound = std::ranges::find(_soundClips, clipName, &SoundClip::Name);
    // A sound without clips counts as unknown, which keeps PickSound from indexing an empty list.
    // If two sounds share a name, the first is played.
    return sound != _soundClips.end() && !sound->Clips.empty() ? &*sound : nullptr;
}

AudioSource* SoundManager::FindIdleAudioSource() const {
    const auto idle = std::ranges::find_if_not(_audioSources, [](const auto& source) { return source->IsPlaying(); });
    return idle != _audioSources.end() ? idle->Get() : nullptr;
}

AudioSource* SoundManager::TryCreateAudioSource() {
    // Busy and idle sources both count. With a limit of 10, an eleventh sound at the same time
    // gets no source, and Play returns an empty handle without a warning.
    if (std::ssize(_audioSources) >= _audioSourceLimit)
        return nullptr;
    AudioSource& source = Object().Add<AudioSource>();
    _audioSources.emplace_back(source);
    if (_soundDebugEnabled)
        Log::Info("[SoundManager] Created audio source: {} (AudioSource)", Object().Name());
    return &source;
}

} // namespace Drune
