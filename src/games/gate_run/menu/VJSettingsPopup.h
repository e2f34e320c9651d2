#pragma once

#include "engine/scene/Component.h"
#include "games/gate_run/Namespaces.h"

namespace Engine {
class Toggle;
}

namespace VJ {

/// Music, sound and haptics, switched on and off in the main game's settings, which every game reads.
class VJSettingsPopup : public Component {
public:
    static constexpr const char* MusicKey = "MusicEnabled";
    static constexpr const char* SoundFXKey = "SoundFXEnabled";
    static constexpr const char* HapticsKey = "HapticsEnabled";

    Ref<Toggle> _music;
    Ref<Toggle> _sound;
    Ref<Toggle> _haptics;
    Ref<SceneObject> _content;

    void Open();
    void Close();

protected:
    void OnStart() override;

private:
    void Follow(Toggle& toggle, const char* key);
};

} // namespace VJ
