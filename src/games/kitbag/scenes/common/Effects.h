#pragma once

#include "engine/render/ParticleSystem.h"
#include "engine/scene/Template.h"
#include "games/kitbag/Namespaces.h"

/// The battle's particle effects, sized in world units.
namespace Kitbag {

/// Over every unit.
inline constexpr int EffectOrder = 10;

/// A drawing of "kitbag/art/effects/".
Sprite EffectSprite(std::string_view name);
/// A child object with one particle system, drawn among the effects.
ParticleSystem& AddParticles(SceneObject& parent, std::string name, ParticleSettings settings);

// These two play at once and then remove themselves.
/// As wide as a blast of radius 3.5.
Template<> ExplosionEffect();
Template<> DeathBurstEffect();

// These two go on for as long as they are shown.
/// A jet that points up, 3.3 long.
Template<> FlameEffect();
/// Arcs within a radius of 1.5.
Template<> ShockEffect();

struct MuzzleStyle {
    const char* flash = "muzzle";
    const char* shot = "shot";
    /// How many shots are seen to leave the barrel, and how many degrees they fan out.
    int shots = 1;
    float spread = 0.f;
    float size = 1.5f;
    Color tint = Colors::White;
};
/// Fires along +x on each `Play`.
Template<ParticleSystem> MuzzleFlashEffect(const MuzzleStyle& style = {});
/// A flash and a cloud of smoke along +x on each `Play`.
Template<ParticleSystem> CannonFlashEffect(float size);

/// A rocket or a shell with a trail of smoke. It flies along its +z, so that `LookAt` aims it.
Template<> MissileEffect(Sprite sprite);

} // namespace Kitbag
