/*
 * Spins a thrown axe and bursts its bonus on landing; the viking calls Init on the copy only, so
 * the axes in his hands keep still.
 */
#include "games/fishing/viking/VikingAxe.h"

#include "framework/feedback/SoundManager.h"

#include <stdexcept>

namespace _Fishing {

void VikingAxe::Init(FishBonus bonus) {
    _bonus = bonus;
    _isSpinning = true;
    if (TrailEffect)
        TrailEffect->SetActive(true);
}

void VikingAxe::OnFrame() {
    // Multiplying on the right turns the axe about its own z; at 60 frames a second each step is
    // 15 degrees.
    if (_isSpinning)
        Object().SetLocalRotation(Object().LocalRotation() * AngleAxis(SpinSpeed * Time::Delta(), Vec3(0.f, 0.f, 1.f)));
}

void VikingAxe::OnHit() {
    const Template<>* explosion = nullptr;
    const char* sound = nullptr;
    switch (_bonus) {
    case FishBonus::None: return;
    case FishBonus::Fire: explosion = &FireExplosion, sound = "Fireball"; break;
    case FishBonus::Snow: explosion = &SnowExplosion, sound = "Snowball"; break;
    case FishBonus::Toxic: explosion = &ToxicExplosion, sound = "Shadowball"; break;
    default: throw std::invalid_argument(fmt::format("An axe cannot burst with the fish bonus {}.", int(_bonus)));
    }
    // Without a template the burst is skipped, but the sound still plays.
    if (*explosion)
        explosion->InstantiateAt(Object().Position());
    SoundManager::PlayClip(sound, {.volume = 0.5f});
}

} // namespace _Fishing
