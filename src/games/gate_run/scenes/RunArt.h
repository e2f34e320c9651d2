#pragma once

#include "engine/render/ParticleSettings.h"
#include "engine/scene/Template.h"
#include "games/gate_run/Namespaces.h"

namespace Engine {
class ParticleSystem;
class SpriteRenderer;
} // namespace Engine

/// The run's drawings and effects.
namespace VJ::RunArt {

Sprite Art(std::string_view name);

SpriteRenderer& AddSprite(SceneObject& parent, std::string name, Sprite sprite, Vec3 position = Vec3(0.f),
                          int sortingOrder = 0);
ParticleSystem& AddParticles(SceneObject& parent, std::string name, const ParticleSettings& settings);
/// A soft dark ellipse under something that stands.
SpriteRenderer& AddShadow(SceneObject& parent, float width);

// What skills leave behind; each removes itself once played.
Template<> Explosion(float size);
Template<> ShockwaveRing();
Template<> LightningStrike();
Template<> Gust();
Template<> FireBurst();
Template<> Bomb();
Template<> Fireball();
Template<> Arrow();
Template<> Axe();

// Kept on the hero or an enemy, and played when it is their moment.
ParticleSettings DodgePuff();
ParticleSettings LevelUpSparkles();
ParticleSettings BloodlustAura();
ParticleSettings Frost();
ParticleSettings DeathBurst();
ParticleSettings CampfireFlames();

} // namespace VJ::RunArt
