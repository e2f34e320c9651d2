/*
 * Describes the short particle effects of merging and summoning as templates that build a fresh
 * effect under a given parent. Single and Shower only fill in settings, AddEffectRoot makes the
 * system that the others hang under, and the two public functions combine them.
 */
#include "games/kitbag/scenes/battle/BagEffects.h"

#include "engine/render/ParticleSystem.h"
#include "games/kitbag/scenes/common/Effects.h"
#include "widgets/Look.h"

namespace Kitbag {

namespace {

// Pairs of lifetime share and size factor: a quick pop past full size, then a slow growth. A merge
// flash of size 6 goes from 1.8 to 6.6, back to 6, and ends at 6.3.
Curve Swell() {
    return {{0.f, 0.3f}, {0.18f, 1.1f}, {0.3f, 1.f}, {1.f, 1.05f}};
}

ParticleSettings Single(std::string_view sprite, float size, float seconds, Color color = Colors::White) {
    return {.sprite = EffectSprite(sprite),
            .burst = 1,
            .lifetime = seconds,
            .size = size,
            .colors = {color},
            .sizeOverLife = Swell()};
}

ParticleSettings Shower(std::string_view sprite, int count, std::vector<Color> colors) {
    return {.sprite = EffectSprite(sprite),
            .burst = count,
            .radius = 0.8f,
            .lifetime = {0.4f, 0.7f},
            .speed = {10.f, 18.f},
            .size = {0.7f, 1.3f},
            .spin = {-240.f, 240.f},
            .drag = 4.5f,
            .colors = std::move(colors)};
}

SceneObject& AddEffectRoot(SceneObject& parent, std::string name, ParticleSettings settings) {
    // Only the root carries this flag, because the other systems are children of its object.
    settings.removeWhenDone = true;
    return AddParticles(parent, std::move(name), std::move(settings)).Object();
}

} // namespace

Template<> MergeEffect() {
    return [](SceneObject& parent) -> SceneObject& {
        SceneObject& effect = AddEffectRoot(parent, "MergeEffect", Single("merge", 6.f, 0.25f));
        AddParticles(effect, "Stars", Shower("star", 9, {Colors::White}));
        return effect;
    };
}

Template<> SummonEffect(const char* emblem, Color color) {
    // The lambda keeps the pointer and not the text, so the emblem's name must live as long as the
    // template, as a string literal does.
    return [emblem, color](SceneObject& parent) -> SceneObject& {
        ParticleSettings rays = Single("rays", 8.f, 0.9f, color);
        rays.spin = 70.f;
        SceneObject& effect = AddEffectRoot(parent, "SummonEffect", std::move(rays));
        AddParticles(effect, "Sparkles", Shower("sparkle", 14, {color, Colors::White}));
        // Takes no tint, so the emblem keeps its own colours while the rays and sparkles take the
        // given one.
        AddParticles(effect, "Emblem", Single(emblem, 3.4f, 1.1f));
        return effect;
    };
}

} // namespace Kitbag
