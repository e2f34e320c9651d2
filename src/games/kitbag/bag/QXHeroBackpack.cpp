/*
 * Shows a soldier type in the bag: its look for the current world, its info line, and its reaction
 * when a weapon arrives. OnItemReached starts the punch and adds a floating text and a sound.
 */
#include "games/kitbag/bag/QXHeroBackpack.h"

#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "framework/feedback/FloatingBase.h"
#include "framework/feedback/SoundManager.h"
#include "games/kitbag/config/QXWaveConfig.h"
#include "games/kitbag/config/QXWeaponConfig.h"
#include "games/kitbag/run/QXGameManager.h"

namespace Kitbag {

namespace {

constexpr std::string_view InfoFormat = "{0} <color=green>Lv. {1}</color>       <sprite=1> {2:F0}";
constexpr float ShownExtraHealth = 20.f;
constexpr float TextScatter = 0.5f;
constexpr Color TextColor{0.f, 1.f, 0.f, 1.f};
constexpr int NoLevel = -1;

} // namespace

void QXHeroBackpack::SetVisual() {
    const QXHeroSkinType skin = QXGameManager::CurrentWaveConfig().PlayerHeroSkinType;
    const bool isSpace = skin == QXHeroSkinType::Player_Space;
    const bool isPostApocalyptic = skin == QXHeroSkinType::Player_PostApocalyptic;
    // All three lists are set on each call, so a change of world also hides the previous uniform.
    // NoLevel matches no index.
    ShowOnly(_visualsByLevel, isSpace || isPostApocalyptic ? NoLevel : _level);
    ShowOnly(_spaceVisualsByLevel, isSpace ? _level : NoLevel);
    ShowOnly(_postApocalypticVisualsByLevel, isPostApocalyptic ? _level : NoLevel);
}

std::string QXHeroBackpack::GetInfo() const {
    const float health = QXGameManager::Instance()->WeaponConfig->GetSoldierBaseHealth(_name, _level, QXTeam::Player);
    // Levels count from 0 inside and from 1 on screen. Level 0 with a base health of 100 reads
    // "Lv. 1" and 120.
    return Format(InfoFormat, _name, _level + 1, health + ShownExtraHealth);
}

void QXHeroBackpack::OnItemReached() {
    PlayPunchScale();
    const auto scatter = [] { return Random::Cosmetic().Range(-TextScatter, TextScatter); };
    FloatingBase::Show(_topRight->Position() + Vec3{scatter(), scatter(), 0.f}, "+1",
                       {.zOffset = -0.5f, .overrideColor = TextColor});
    SoundManager::PlayClip("SoldierSpawn", {.volume = 0.1f, .pitchVariance = 0.1f});
}

void QXHeroBackpack::PlayPunchScale() {
    // A punch begun during another would start from a swollen scale, so the old one is finished
    // and the scale put back to 1 first.
    _punchTween.Complete();
    Object().SetLocalScale(1.f);
    _punchTween = PunchScale(this, _punchScaleAmount, _punchDuration, _punchVibrato, _punchElasticity)
                      .With(Ease::OutCubic)
                      .OwnedBy(this)
                      .OnComplete([this] { Object().SetLocalScale(1.f); });
}

} // namespace Kitbag
