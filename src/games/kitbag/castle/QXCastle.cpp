/*
 * Keeps the castle's health and its look, from waking through damage and healing to its fall. The
 * maximum is summed from bonuses largely held by other classes, and SetCurrentHealth is the one
 * place that caps the health and refreshes the bar. At 0 or less TakeDamage calls Fall, which
 * shows the ruin, stops the equipment, settles both armies and brings up the end screen;
 * ResetCastle restores the intact look.
 */
#include "games/kitbag/castle/QXCastle.h"

#include "engine/core/Format.h"
#include "engine/tween/Tweens.h"
#include "framework/feedback/FloatingBase.h"
#include "framework/feedback/HealthBar.h"
#include "framework/feedback/HitFlash.h"
#include "framework/feedback/SoundManager.h"
#include "games/kitbag/castle/CastleBoosters.h"
#include "games/kitbag/castle/QXCastleComponentManager.h"
#include "games/kitbag/config/QXTalentConfig.h"
#include "games/kitbag/config/QXUnitConfig.h"
#include "games/kitbag/config/QXWeaponConfig.h"
#include "games/kitbag/equipment/RarityStats.h"
#include "games/kitbag/run/QXGameManager.h"
#include "games/kitbag/units/QXSoldierSpawner.h"
#include "games/kitbag/units/QXSpawnSampler.h"

namespace Kitbag {
namespace {

constexpr Vec3 FallShake{0.2f, 0.15f, 0.f};
constexpr float FallSeconds = 0.25f;
constexpr float SinkDepth = 0.3f;

bool Approximately(float a, float b) {
    // The tolerance grows with the values: near 1000, a gap of up to about 0.001 counts as equal.
    // Against 0, just an exact 0 passes.
    return std::abs(a - b) <= 1e-6f * std::max(std::abs(a), std::abs(b));
}

void SendTeamTo(QXTeam team, QXSoldierState state) {
    // A copy, because soldiers sent to Dead may leave the live list while the loop runs.
    const auto soldiers = QXGameManager::Instance()->SoldierSpawner->AliveSoldiers[team];
    for (const Ref<QXSoldier>& soldier : soldiers)
        if (soldier)
            soldier->SetTransition(state);
}

} // namespace

Ref<QXCastle> QXCastle::OfBattle() {
    const Ref<QXGameManager> game = QXGameManager::Instance();
    return game ? game->SoldierSpawner->PlayerCastle : nullptr;
}

void QXCastle::OnWake() {
    // Recorded before ResetCastle, which moves the visual back to this spot. The talent bonus
    // likewise has to be in before health is filled to the maximum.
    _visualInitialPosition = _visual->LocalPosition();
    _maxHealthTalentBonus = QXGameManager::Instance()->TalentConfig->GetTalentBonus(QXTalentType::BaseHPIncrease);
    ResetCastle(true);
    _hitFlash->Init();
    QXGameManager::OnWaveFinished.Subscribe(this, &QXCastle::HealCastle);
}

void QXCastle::SetCurrentHealth(float health) {
    _currentHealth = std::min(health, MaxHealth());
    _healthBar->RefreshHealthBarWithCurrentHP(_currentHealth, MaxHealth());
}

// Worked out anew on each call, so a changed bonus counts at once, but current health stays put
// until the next SetCurrentHealth.
float QXCastle::MaxHealth() const {
    return QXGameManager::Instance()->WeaponConfig->UnitConfig->BaseCastleHealth + _maxHealthTalentBonus +
           QXCastleComponentManager::HPBonusFromComponents + QXFlatCastleHPBoostComponent::FlatHPBoostAmount +
           QXCastleHPFlatRarityStat::CastleHPBonusValue();
}

void QXCastle::ResetCastle(bool initComponents) {
    SetCurrentHealth(MaxHealth());
    _spriteRenderer->SetSprite(_blueBaseNormalSprite);
    // Stopped before the visual is moved back, or a running fall would drag it down again.
    _fallSequence.Kill();
    _visual->SetLocalPosition(_visualInitialPosition);
    _defaultCastleTop->SetActive(!FlatHPBoostComponent->Enabled() && !CastleHPRegenComponent->Enabled());
    if (initComponents)
        ComponentManager->Init();
}

void QXCastle::TakeDamage(float damage, QXPlaceableName) {
    if (!QXGameManager::Instance()->IsBattleStarted())
        return;
    SetCurrentHealth(_currentHealth - damage);
    _hitFlash->Flash();
    SoundManager::PlayClip("BaseHit", {.volume = 0.2f, .pitchVariance = 0.1f});
    if (_currentHealth <= 0.f)
        Fall();
}

void QXCastle::Fall() {
    ShowRuin();
    ComponentManager->DisableComponents();
    SendTeamTo(QXTeam::Enemy, QXSoldierState::Idle);
    SendTeamTo(QXTeam::Player, QXSoldierState::Dead);
    QXGameManager::Instance()->ShowEndUI(false);
}

void QXCastle::ShowRuin() {
    _spriteRenderer->SetSprite(_blueBaseBrokenSprite);
    _defaultCastleTop->SetActive(false);
    // Read before the shake begins, so the ruin settles 0.3 below where the visual stood and not
    // below some shaken position.
    const float sunkenY = _visual->LocalPosition().y - SinkDepth;
    _fallSequence = Sequence(this)
                        .Append(ShakePosition(_visual, FallShake, FallSeconds))
                        .Append(LocalMoveYTo(_visual, sunkenY, FallSeconds).With(Ease::InSine));
}

void QXCastle::HealCastle() {
    const float heal = QXCastleHPRegenComponent::HealPerWave + QXCastleHPRegenRarityStat::CastleHPRegenBonusValue();
    // With full health or nothing to give, the floating text is skipped as well.
    if (Approximately(_currentHealth, MaxHealth()) || Approximately(heal, 0.f))
        return;
    SetCurrentHealth(_currentHealth + heal);
    FloatingBase::Show(FloatingTextOrigin->Position(), Format("+{0:F0}", heal), {.overrideColor = Colors::Green});
}

void QXCastle::Punch() {
    // The index is the key in _punchTweens; the first punch of a part creates an empty entry
    // there.
    for (std::size_t i = 0; i < _punchableTransforms.size(); ++i) {
        const Ref<Transform> part = _punchableTransforms[i];
        _punchTweens[i].Kill();
        // A stream of arrivals would otherwise start each punch from the swell of the last, and blow the castle up.
        part->SetLocalScale(1.f);
        _punchTweens[i] = PunchScale(part, 0.1f, 0.2f, 5, 1.f);
    }
}

Vec3 QXCastle::GetRandomSpawnPosition(bool isMelee) const {
    return QXSpawnSampler::GetRandomSpawnPosition(isMelee, *_spawnPointMin, *_spawnPointLow, *_spawnPointHigh,
                                                  *_spawnPointMax);
}

SceneObject& QXCastle::HealthBar() const {
    return _healthBar->Object();
}

} // namespace Kitbag
