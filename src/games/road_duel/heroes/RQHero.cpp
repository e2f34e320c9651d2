/*
 * Runs a hero from its setup to its death. Items arriving at the goal add up damage and trigger
 * the attack animation, whose hit moment passes the sum to the other hero's `TakeDamage`. There
 * the health drops, the hit is shown, and at zero the death event makes both heroes stop
 * listening. The goal and death events are shared by both heroes, so each handler compares teams
 * first. `Init` must run before anything else, since it supplies the configuration, the opponent
 * and the subscriptions.
 */
#include "games/road_duel/heroes/RQHero.h"

#include "engine/animation/Animator.h"
#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/store/Store.h"
#include "engine/tween/Tweens.h"
#include "framework/feedback/FloatingBase.h"
#include "framework/feedback/HapticsManager.h"
#include "framework/feedback/SoundManager.h"
#include "framework/utils/AttackMomentEmitter.h"
#include "games/road_duel/collectibles/RQCollectibleManager.h"
#include "games/road_duel/grid/RQGrid.h"
#include "games/road_duel/grid/RQThemeSelector.h"
#include "games/road_duel/match/RQGameManager.h"
#include "games/road_duel/roads/RQGoalReaction.h"
#include "games/road_duel/towers/RQTowerBase.h"
#include "games/road_duel/towers/RQTowerPlacementManager.h"

#include <algorithm>
#include <cmath>

namespace RQ {
namespace {

/// A Pirate hero begins with this many gold towers.
constexpr int PirateGoldTowers = 2;
/// The look of the hero's theme leans back, towards the camera above.
constexpr float LookTilt = -20.f;

// A theme without an entry gives a null reference, which the users of the result test for.
template <class T>
Ref<T> Find(const std::map<RQTheme, Ref<T>>& map, RQTheme theme) {
    const auto found = map.find(theme);
    return found == map.end() ? Ref<T>() : found->second;
}

} // namespace

void RQHero::Init(RQTeam team, std::shared_ptr<RQHeroConfig> config, RQHero& otherHero) {
    _config = std::move(config);
    _otherHero = Ref(otherHero);
    _team = team;
    const RQGameManager& match = *RQGameManager::Instance;
    // The theme comes first: the health upgrade's key, the emitter and particle lookups, the
    // starting powers and the renderer list below all depend on it.
    SetTheme(team == RQTeam::Player ? match.PlayerTheme() : match.EnemyTheme());
    _health = _config->MaxHealth;
    // Only the player's hero gets the stored bonus. A Pirate with a `MaxHealth` of 200 and 50
    // stored under "PirateHealthUpgrade" starts with 250.
    if (team == RQTeam::Player)
        _health += float(Store::GetInt(Format(HealthUpgradeKey, _theme)));
    _animator = Visual ? Ref(Visual->Object().GetInChildren<Animator>()) : Ref<Animator>();
    _attackMomentEmitter = Find(_attackMomentEmitters, _theme);
    _attackParticle = Find(_attackParticles, _theme);
    InvokeStartingPowers();
    // Turns emission on once for the materials that `Flash` later animates. Those without the
    // colour property are passed over in both places.
    for (const Ref<MeshRenderer>& renderer : _renderers) {
        const SharedMaterial& material = renderer->GetMaterial();
        if (!material || !material->HasProperty("_EmissionColor"))
            continue;
        material->SetFloat("_UseEmission", 1.f);
        material->EnableKeyword("_EMISSION");
    }
    if (_attackMomentEmitter)
        _attackMomentEmitter->AttackMoment.Subscribe(this, &RQHero::OnAttackMoment);
    RQGoalReaction::OnGoalReached.Subscribe(this, &RQHero::OnItemReachHero);
    OnHeroDied.Subscribe(this, &RQHero::OnOtherHeroDied);
}

// Rebuilds the renderer list from the shown looks only, so that `Flash` leaves hidden ones alone.
// The animator, emitter and particles are not touched here; `Init` looks them up afterwards.
void RQHero::SetTheme(RQTheme theme) {
    _theme = theme;
    _renderers.clear();
    for (RQThemeSelector* look : Object().GetAllInChildren<RQThemeSelector>(Search::IncludeInactive)) {
        const bool shown = look->Theme == theme;
        look->Object().SetActive(shown);
        if (!shown)
            continue;
        for (MeshRenderer* renderer : look->Object().GetAllInChildren<MeshRenderer>(Search::IncludeInactive))
            _renderers.emplace_back(*renderer);
        // Sets the tilt instead of adding to it, so repeated calls do not lean the look further.
        look->Object().SetLocalRotation(glm::angleAxis(glm::radians(LookTilt), Right));
    }
}

// Steampunk differs by side: the player gets three collectibles to use, while the opponent's
// effects are applied by a timed routine. Themes other than these two start with nothing extra.
void RQHero::InvokeStartingPowers() {
    if (_theme == RQTheme::Pirate) {
        PlaceStartingGoldTowers();
    } else if (_theme == RQTheme::Steampunk && _team == RQTeam::Player) {
        if (RQCollectibleManager* powerUps = RQGameManager::Instance->CollectibleManager.Get())
            for (int index : {RQCollectibleManager::CoinIndex, RQCollectibleManager::SpeedUpIndex,
                              RQCollectibleManager::FreezeIndex})
                powerUps->SpawnCollectible(index, -1, -1);
    } else if (_theme == RQTheme::Steampunk) {
        _startingPowersRoutine = StartRoutine(SteampunkOpponentPowers());
    }
}

void RQHero::PlaceStartingGoldTowers() {
    const RQGameManager& match = *RQGameManager::Instance;
    if (!match.CurrentGrid || !match.TowerPlacementManager)
        return;
    const RQGrid& grid = *match.CurrentGrid;
    std::vector<std::pair<int, RQCell*>> slots;
    for (const Ref<RQCell>& cell : grid.Cells)
        if (cell->Data->Type == RQCellType::None)
            slots.emplace_back(grid.GetNeighborCount(cell->Data->CoordX, cell->Data->CoordZ, _team), cell.Get());
    // Highest neighbour count first, with ties kept in grid order. Counts of 3, 5, 2, 3 give the
    // slot with 5 and then the first one with 3. With fewer than two free slots, fewer towers are
    // placed.
    std::ranges::stable_sort(slots, std::greater{}, &std::pair<int, RQCell*>::first);
    for (std::size_t i = 0; i < slots.size() && i < PirateGoldTowers; ++i) {
        RQCell& cell = *slots[i].second;
        RQTowerBase& tower = match.TowerPlacementManager->MakeTower(RQTowerType::Gold, _theme, cell.TowerParent);
        cell.GetTower(tower, _team);
    }
}

// Freezes the player after 4 to 6 seconds and speeds up the enemy 1 to 3 seconds later, so 5 to 9
// seconds after the start. The manager is fetched again after each wait because it may be gone by
// then.
Routine RQHero::SteampunkOpponentPowers() {
    co_await Seconds(Random::Range(4.f, 6.f));
    RQCollectibleManager* powerUps = RQGameManager::Instance->CollectibleManager.Get();
    if (powerUps && !_isDisposed)
        powerUps->ApplyFreeze(RQTeam::Player);
    co_await Seconds(Random::Range(1.f, 3.f));
    powerUps = RQGameManager::Instance->CollectibleManager.Get();
    if (powerUps && !_isDisposed)
        powerUps->ApplySpeedUp(RQTeam::Enemy);
}

void RQHero::OnItemReachHero(RQTeam team) {
    if (team != _team)
        return;
    // Damage adds up over items: with the default 4 to 7 each, three items before the hit make 12
    // to 21. An item landing during the attack still counts but does not queue a second animation.
    _nextAttackDamage += Random::Range(_config->AttackDamagePerItemMin, _config->AttackDamagePerItemMax);
    if (_animator && _animator->CurrentState() != AttackHash)
        _animator->SetTrigger(AttackHash);
}

void RQHero::OnAttackMoment() {
    if (_otherHero)
        _otherHero->TakeDamage(_nextAttackDamage);
    // Cleared even without an opponent, so the next attack starts from nothing.
    _nextAttackDamage = 0.f;
    SoundManager::PlayClip(std::string(NameOf(_theme)) + "Attack", {.volume = 0.5f, .pitchVariance = 0.1f});
    if (_attackParticle)
        _attackParticle->Play();
}

// Health is lowered before `OnHeroTookDamage`, so listeners read the new value. A hit equal to the
// remaining health kills, while 0.5 left survives. `_isDead` lets the death part run only once and
// is set before `OnHeroDied`, so listeners already see the hero as dead. `Dispose` is called
// directly because the hero's own handler ignores its own team's death.
void RQHero::TakeDamage(float damage) {
    _health -= damage;
    ShowDamage(damage);
    OnHeroTookDamage.Raise();
    Flash();
    if (_health > 0.f || _isDead)
        return;
    _nextAttackDamage = 0.f;
    _isDead = true;
    if (_animator)
        _animator->SetTrigger(DeadHash);
    OnHeroDied.Raise(_team);
    Dispose();
}

// The limit is compared with the full value, not the shown one, so a hit a fraction above it shows
// the limit's own number with "!".
std::string RQHero::DamageText(float damage) {
    std::string text = std::to_string(int(damage));
    if (damage > float(RQGameManager::MaxDamageForColorChange))
        text += "!";
    return text;
}

void RQHero::ShowDamage(float damage) {
    HapticsManager::PlayHaptic(damage > float(RQGameManager::MaxDamageForColorChange) ? HapticPreset::MediumImpact
                                                                                      : HapticPreset::LightImpact);
    const RQGameManager* match = RQGameManager::Instance.Get();
    constexpr float low = float(RQGameManager::MinDamageForColorChange);
    constexpr float high = float(RQGameManager::MaxDamageForColorChange);
    // Gives 0 for damage up to the lower bound, 1 from the upper bound on, and 0.5 halfway
    // between; this is the place in the colour gradient.
    const float place = std::clamp((damage - low) / (high - low), 0.f, 1.f);
    const Color color = match ? match->TextColorGradient.Evaluate(place) : Colors::White;
    const Vec3 at = Visual ? Visual->Position() : Object().Position();
    FloatingBase::Show(at, DamageText(damage),
                       {.yOffset = _floatingYOffset,
                        .xOffset = _team == RQTeam::Player ? _floatingXOffset : -_floatingXOffset,
                        .zOffset = _floatingZOffset,
                        .overrideColor = color,
                        .overrideFontSize = 3.f * RQGameManager::FontSizeMultiplier,
                        .durationOverride = 0.2f});
}

// Jumps to white and fades to black, which is no glow, in 0.2 seconds. Each hit starts from white
// again, whatever colour an earlier flash had reached.
void RQHero::Flash() {
    for (const Ref<MeshRenderer>& renderer : _renderers) {
        if (!renderer)
            continue;
        const SharedMaterial& material = renderer->GetMaterial();
        if (!material || !material->HasProperty("_EmissionColor"))
            continue;
        PropertyTo(
            *material, [](const Material& look) { return look.GetColor("_EmissionColor"); },
            [](Material& look, Color value) { look.SetColor("_EmissionColor", value); }, Colors::Black, 0.2f)
            .From(Colors::White)
            .OwnedBy(this);
    }
}

// Can run several times for one hero: on its own death, on the other's, and on destruction. Every
// step here must therefore bear repeating.
void RQHero::Dispose() {
    _isDisposed = true;
    _startingPowersRoutine.Stop();
    if (_attackMomentEmitter)
        _attackMomentEmitter->AttackMoment.Unsubscribe(this);
    RQGoalReaction::OnGoalReached.Unsubscribe(this);
    OnHeroDied.Unsubscribe(this);
}

void RQHero::OnOtherHeroDied(RQTeam team) {
    if (team != _team)
        Dispose();
}

// The static events outlive the hero, so its subscriptions must be gone before it is.
void RQHero::OnDestroy() {
    Dispose();
}

} // namespace RQ
