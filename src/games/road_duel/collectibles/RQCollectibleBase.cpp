/*
 * Carries a power-up from its fall to its removal. Init sends it towards its cell, a left press
 * leads to the subclass's Collect, and each Collect gives its reward and then calls Dispose, which
 * shrinks the object and destroys it. The speed-up and the freeze leave their effects to
 * RQCollectibleManager; the coin pays its gold directly.
 */
#include "games/road_duel/collectibles/RQCollectibleBase.h"

#include "engine/core/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "framework/feedback/FloatingBase.h"
#include "framework/feedback/HapticsManager.h"
#include "framework/feedback/SoundManager.h"
#include "games/road_duel/collectibles/RQCollectibleManager.h"
#include "games/road_duel/gold/RQGoldManager.h"
#include "games/road_duel/grid/RQCell.h"
#include "games/road_duel/match/RQGameManager.h"

namespace RQ {
namespace {

/// The engine's standard yellow.
constexpr Color Yellow{1.f, 0.92156863f, 0.015686275f, 1.f};
/// A power-up falls in from above and from beyond the board's far end.
constexpr Vec3 FallFrom{0.f, 20.f, 50.f};
constexpr float ShrinkSeconds = 0.2f;

} // namespace

// Roads and goals share one height, and any type not named here counts as a slot: over a cell at
// height 0, a tower gives 8.5 and a goal 3.5.
Vec3 RQCollectibleBase::RestingPoint(const RQCell& cell) {
    const float height = cell.Data->Type == RQCellType::Tower  ? TowerCellHeight
                         : cell.Data->IsRoad()                 ? RoadCellHeight
                         : cell.Data->Type == RQCellType::Goal ? RoadCellHeight
                                                               : SlotHeight;
    return cell.Object().Position() + Vec3(0.f, height, 0.f);
}

void RQCollectibleBase::Init(const RQCell& cell, std::shared_ptr<const RQCollectibleConfig> config,
                             RQCollectibleManager& manager) {
    _config = std::move(config);
    _collectibleManager = Ref(manager);
    const Vec3 rest = RestingPoint(cell);
    Object().SetPosition(rest + FallFrom);
    // The path is about 54 units long, so a fall of 15 seconds makes some 3.6 units a second.
    _moveTween = MoveTo(Ref(&Object()), rest, _config->FallDuration).With(Ease::Linear);
}

void RQCollectibleBase::OnPointerDown(const PointerEvent& event) {
    // A press also counts in mid-fall, as landing isn't tested. These guards cover presses only: a
    // direct call to Collect passes them by.
    if (!_interactable || _isCollected || event.Button != Input::PointerButton::Left)
        return;
    Collect();
}

void RQCollectibleBase::Dispose() {
    // Set before the shrink begins, so that further presses during it give nothing.
    _isCollected = true;
    _moveTween.Kill();
    const Ref<SceneObject> self(&Object());
    _shrinkTween = ScaleTo(self, 0.f, ShrinkSeconds).With(Ease::Linear).OnComplete([self] {
        if (self)
            Destroy(*self);
    });
}

void RQCollectibleBase::OnDestroy() {
    _moveTween.Kill();
    _shrinkTween.Kill();
}

void RQCoinCollectible::Collect() {
    // The integer range leaves out its upper end, so a value of 4 with a variance of 1 pays 3 or
    // 4.
    const int gold =
        Random::Range(_config->GoldValue - _config->GoldValueVariance, _config->GoldValue + _config->GoldValueVariance);
    RQGoldManager::AddGold(RQTeam::Player, gold);
    FloatingBase::Show(Object().Position(), "+" + std::to_string(gold),
                       {.yOffset = 5.f,
                        .xOffset = 1.f,
                        .zOffset = 0.f,
                        .overrideColor = Yellow,
                        .overrideFontSize = 2.f * RQGameManager::FontSizeMultiplier,
                        .durationOverride = 0.6f});
    SoundManager::PlayClip("CoinCollectible", {.volume = 1.f});
    HapticsManager::PlayHaptic(HapticPreset::SoftImpact);
    Dispose();
}

void RQSpeedUpCollectible::Collect() {
    // Without a manager there is no effect, but the power-up is still used up.
    if (_collectibleManager)
        _collectibleManager->ApplySpeedUp(RQTeam::Player);
    HapticsManager::PlayHaptic(HapticPreset::Warning);
    Dispose();
}

void RQFreezeCollectible::Collect() {
    if (_collectibleManager)
        _collectibleManager->ApplyFreeze(RQTeam::Enemy);
    HapticsManager::PlayHaptic(HapticPreset::Warning);
    Dispose();
}

} // namespace RQ
