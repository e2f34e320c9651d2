/*
 * Attacks the other team's conveyor items as they enter the tower's trigger, one item per
 * cooldown. Activate starts the cooldown routine and the subscriptions; OnTriggerEnter claims an
 * item and, by theme, shoots it, swallows it or hits it at once. Each of these ways ends in Hit,
 * which releases the item and pays the gold. The cooldown flag links the two halves: the routine
 * clears it, an attack sets it. Dispose ends all of this when a hero dies or the tower is
 * destroyed.
 */
#include "games/road_duel/towers/RQAttackTower.h"

#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Clone.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "framework/feedback/SoundManager.h"
#include "games/road_duel/gold/RQGoldManager.h"
#include "games/road_duel/heroes/RQHero.h"
#include "games/road_duel/match/RQGameManager.h"
#include "games/road_duel/roads/RQConveyorItem.h"

namespace RQ {
namespace {

/// The sound of a shot that lands, by theme; none for themes whose shot is silent.
const char* HitSound(RQTheme theme) {
    switch (theme) {
    case RQTheme::Medieval:
    case RQTheme::Orc: return "Crossbow";
    case RQTheme::Pirate: return "PirateTowerHit";
    default: return nullptr;
    }
}

// Magical towers pull the item in instead, and themes that are not a hero's have no attack to
// show.
bool Shoots(RQTheme theme) {
    return IsHeroTheme(theme) && theme != RQTheme::Magical;
}

template <class T>
Ref<T> Find(const std::map<RQTheme, Ref<T>>& map, RQTheme theme) {
    const auto found = map.find(theme);
    return found == map.end() ? Ref<T>() : found->second;
}

} // namespace

void RQAttackTower::OnStart() {
    if (!_rangeIndicator || !RQGameManager::Instance)
        return;
    // The player's own config is enough here, since the indicator is never switched on by a tap on
    // an enemy tower.
    const float range = RQGameManager::Instance->PlayerHeroConfig()->TowersConfig.AttackTowerRange;
    _rangeIndicator->SetLocalScale(Vec3(range) * 0.5f);
}

void RQAttackTower::Activate(RQTeam team) {
    RQTowerBase::Activate(team);
    if (_trigger) {
        _trigger->Radius = _heroConfig->TowersConfig.AttackTowerRange;
        _trigger->SetEnabled(true);
    }
    // A new tower starts on cooldown, so it has to wait one full cooldown before its first attack.
    _isOnCooldown = true;
    _projectileTemplate = Find(_projectileTemplates, Theme());
    // The template doubles as the loaded projectile on the tower: hidden while on cooldown, shown
    // when ready.
    if (_projectileTemplate)
        _projectileTemplate->SetActive(false);
    if (_rangeIndicator)
        _rangeIndicator->SetActive(false);
    _cooldownRoutine = StartRoutine(Cooldown());
    // Either team's hero counts, so the team is ignored.
    RQHero::OnHeroDied.Subscribe(this, [this](RQTeam) { Dispose(); });
    OnAttackTowerClicked.Subscribe(this, &RQAttackTower::EnableRangeIndicator);
}

// Waits out the cooldown, makes the tower ready, then sleeps until an attack sets the flag again.
// An idle tower thus stays ready for as long as it takes, and the next cooldown counts from the
// attack.
Routine RQAttackTower::Cooldown() {
    while (true) {
        co_await Seconds(_heroConfig->TowersConfig.AttackTowerCooldown);
        _isOnCooldown = false;
        if (_trigger)
            _trigger->SetEnabled(true);
        if (_projectileTemplate) {
            _projectileTemplate->SetActive(true);
            ScaleTo(_projectileTemplate, 1.f, 0.2f).From(Vec3(0.f)).With(Ease::OutBack);
        }
        const auto onCooldown = [this] { return _isOnCooldown; };
        co_await Until(onCooldown);
    }
}

void RQAttackTower::OnTriggerEnter(ColliderBase& other) {
    if (_isOnCooldown || _isDisposed || !_itemLayer.Contains(other.Object().Layer()))
        return;
    RQConveyorItem* item = other.Object().Get<RQConveyorItem>();
    // Passes over the tower's own items, those already released and those that another attack has
    // claimed.
    if (!item || item->Team() == _team || item->IsReleased() || item->IsHit())
        return;
    // Set before the attack starts, so that a second item entering meanwhile is refused; it also
    // wakes the cooldown routine.
    _isOnCooldown = true;
    // Claims the item, so that other towers leave it alone while the shot is under way.
    item->SetIsHit(true);
    _attackedItem = Ref(*item);
    if (Shoots(Theme()))
        Shoot(*item);
    else if (Theme() == RQTheme::Magical)
        Swallow(*item);
    else
        Hit(_attackedItem, item->ID());
}

void RQAttackTower::Shoot(RQConveyorItem& item) {
    const Vec3 target = item.Object().Position();
    if (const Ref<Transform> rotator = Find(_rotators, Theme())) {
        const Vec3 from = rotator->Position();
        // The target is taken at the rotator's own height, so it turns sideways without tilting.
        TurnToLookAt(rotator, {target.x, from.y, target.z}, ProjectileSeconds);
    }
    const Ref<RQConveyorItem> claimed(item);
    // The id is noted now because the hit comes later; ReleaseRun compares it with the item's
    // state at that time.
    const int id = item.ID();
    // With nothing to fly, the hit counts at once, and neither flight nor sound follows.
    if (!_projectileTemplate) {
        Hit(claimed, id);
        return;
    }
    SceneObject& projectile = Clone(*_projectileTemplate, {}, ClonePlace::SameWorld);
    projectile.SetActive(true);
    // The template may still be growing from its reload; the tween is stopped before it is hidden
    // for the cooldown.
    KillTweens(_projectileTemplate);
    _projectileTemplate->SetActive(false);
    projectile.LookAt(target);
    // As a child of the item, the projectile only has to move to local zero to meet it, even while
    // the item travels on.
    projectile.SetParent(Ref<Transform>(&item.Object()), true);
    const Ref<SceneObject> flying(projectile);
    const auto land = [this, claimed, id, flying] {
        Hit(claimed, id);
        // The projectile hangs below the item and may have gone with it, so the reference is
        // tested first.
        if (flying)
            Destroy(*flying);
    };
    // The projectile is the tower's: whatever became of the item, it lands, pays only for the run it was sent at,
    // and goes.
    LocalMoveTo(flying, Vec3(0.f), ProjectileSeconds).With(Ease::Linear).OwnedBy(this).OnComplete(land);
    if (const char* sound = HitSound(Theme()))
        SoundManager::PlayClip(sound, {.volume = 0.4f});
}

void RQAttackTower::Swallow(RQConveyorItem& item) {
    if (const Ref<ParticleSystem> particle = Find(_attackParticles, Theme()))
        particle->Play();
    // The item's own movement, jump and trigger are shut off before the pull; otherwise they would
    // fight the tween over its position.
    item.StopMoveRoutine();
    item.CurrentJump.Kill();
    item.SetTriggerActive(false);
    const Ref<RQConveyorItem> claimed(item);
    const int id = item.ID();
    const Vec3 pullPoint = _itemPoint ? _itemPoint->Position() : Object().Position();
    const Ref<SceneObject> self(&item.Object());
    item.MoveTowardsTowerTween = MoveTo(self, pullPoint, PullSeconds).With(Ease::Linear);
    item.ScaleTowardsTowerTween = ScaleTo(self, 0.5f, PullSeconds).With(Ease::Linear);
    // Pull and shrink run side by side for the same time, so the hit comes once both are done.
    item.AttackedSequence =
        Sequence(this).Append(item.MoveTowardsTowerTween).Join(item.ScaleTowardsTowerTween).Call([this, claimed, id] {
            Hit(claimed, id);
        });
    SoundManager::PlayClip("WizardTowerHit", {.volume = 0.4f});
}

// The common end of every attack. The item may be gone or its run over by now; then there is no
// gold and no explosion.
void RQAttackTower::Hit(const Ref<RQConveyorItem>& item, int id) {
    if (!item)
        return;
    // Read before the release, so the explosion does not depend on where the item goes afterwards.
    const Vec3 at = item->Object().Position();
    if (!item->ReleaseRun(id))
        return;
    // Towers without a hero's theme still release the item but earn nothing.
    if (!IsHeroTheme(Theme()))
        return;
    RQGoldManager::AddGold(_team, _heroConfig->GoldGainPerItemKill);
    if (Shoots(Theme()))
        Explode(at);
}

void RQAttackTower::Explode(Vec3 at) const {
    if (!_explosionTemplate)
        return;
    SceneObject& explosion = _explosionTemplate.InstantiateAt(at);
    Destroy(explosion, 1.f);
}

// Each active tower hears every tap: the tapped one toggles its indicator and the others hide
// theirs, so at most one shows. A tap on an enemy tower changes nothing.
void RQAttackTower::EnableRangeIndicator(RQAttackTower& tapped) {
    if (tapped.Team() == RQTeam::Enemy || !_rangeIndicator)
        return;
    _rangeIndicator->SetActive(&tapped == this && !_rangeIndicator->IsActiveSelf());
}

// Can run twice, first at a hero's death and again on destruction, so each step must bear
// repeating.
void RQAttackTower::Dispose() {
    _isDisposed = true;
    _cooldownRoutine.Stop();
    _isOnCooldown = true;
    if (_trigger)
        _trigger->SetEnabled(false);
    // Removed by owner, since the lambda given to this event in Activate has no method to name.
    RQHero::OnHeroDied.Unsubscribe(this);
    OnAttackTowerClicked.Unsubscribe(this);
}

void RQAttackTower::OnDestroy() {
    Dispose();
}

} // namespace RQ
