/*
 * Describes the lake's particle effects as settings for a ParticleSystem. Bubbles and Pickup
 * return templates, to be instantiated wherever something happens, while AddSplash builds one
 * system under its parent at once and returns it for the caller to play whenever it is needed.
 */
#include "games/fishing/scenes/WaterEffects.h"

#include "games/fishing/viking/CombatEffects.h"

namespace _Fishing::WaterEffects {
namespace {

/// The lake's bubble colour and the ice's shade, so that the effects belong to the water they come from.
constexpr std::uint32_t Foam = 0xdff2ff;
constexpr std::uint32_t Ice = 0xbfe6ff;
// The darkest of the three shades; the splash mixes it with Ice and white so that its drops
// differ.
constexpr std::uint32_t Shallow = 0x7cc8ff;

} // namespace

Template<> Bubbles() {
    const ParticleSettings settings{.sortingOrder = 20,
                                    .burst = 9,
                                    .duration = 1.2f,
                                    .box = {0.5f, 0.3f},
                                    .spread = 70.f,
                                    .lifetime = {0.8f, 1.3f},
                                    .speed = {0.6f, 1.4f},
                                    .size = {0.08f, 0.2f},
                                    // Bubbles are pushed up faster the longer they rise.
                                    .gravity = -1.6f,
                                    .drag = 1.f,
                                    .colors = {Color::Hex(Foam), Colors::White},
                                    .fadeOut = 0.4f,
                                    .worldSpace = true,
                                    .billboard = true,
                                    .removeWhenDone = true};
    // The settings are captured by value, because the template calls this after the local above is
    // gone.
    return [settings](SceneObject& parent) -> SceneObject& {
        SceneObject& bubbles = parent.AddChild("Bubbles");
        bubbles.Add<ParticleSystem>(settings);
        return bubbles;
    };
}

// Unlike the bubbles, the splash doesn't set removeWhenDone, as the same system is played again
// for the next fish. Its gravity is positive and pulls the drops back down, where the bubbles'
// negative value lifts them.
ParticleSystem& AddSplash(SceneObject& parent) {
    SceneObject& splash = parent.AddChild("Splash");
    return splash.Add<ParticleSystem>(ParticleSettings{.sortingOrder = 20,
                                                       .burst = 14,
                                                       .duration = 0.8f,
                                                       .box = {0.4f, 0.f},
                                                       .spread = 70.f,
                                                       .lifetime = {0.45f, 0.75f},
                                                       .speed = {2.5f, 4.5f},
                                                       .size = {0.1f, 0.24f},
                                                       .gravity = 9.f,
                                                       .colors = {Color::Hex(Ice), Color::Hex(Shallow), Colors::White},
                                                       .fadeOut = 0.4f,
                                                       .worldSpace = true,
                                                       .billboard = true,
                                                       .playOnWake = false});
}

// Reuses the combat burst under its own name. The item's colour is paired with white, so one
// function serves items of every colour.
Template<> Pickup(Color color) {
    return CombatEffects::Burst("Pickup", {color, Colors::White}, 12, 0.9f);
}

} // namespace _Fishing::WaterEffects
