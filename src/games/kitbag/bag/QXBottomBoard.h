#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/scene/Template.h"
#include "framework/stats/LevelStat.h"
#include "games/kitbag/bag/QXPlaceableSpawnPoint.h"

namespace Engine {
class SpriteRenderer;
}

namespace Kitbag {

struct QXBuyConfig;

/// The row of slots under the bag, where summoned pieces wait.
class QXBottomBoard : public Component {
public:
    /// The width over which the pieces are spread.
    static constexpr float BoardWidth = 22.f;

    std::vector<Ref<QXPlaceableSpawnPoint>> _placeableSpawnPoints;
    /// Every piece of the battle; cell tiles have one for each level.
    std::vector<Template<IPlaceable>> _placeableTemplates;
    Template<> _luckyParticle;
    Template<> _bonusParticle;
    Template<> _uniqueParticle;
    Ref<SpriteRenderer> BoardVisual;
    OrderedMap<int, int> _refundValuesByItemLevel;
    /// By the number of diamond summons already made in this wave.
    LevelStat SummonDiamondCost;
    float _particleYOffset = 3.5f;

    /// The scripted summons that this run has used up.
    int BuyCount = 0;

    const std::vector<Ref<QXPlaceableSpawnPoint>>& PlaceableSpawnPoints() const { return _placeableSpawnPoints; }
    const std::vector<Template<IPlaceable>>& PlaceableTemplates() const { return _placeableTemplates; }
    /// Left to right.
    std::vector<Ref<QXPlaceableSpawnPoint>> OccupiedSlots() const;
    /// Throws when there is none. The level counts only for cell tiles.
    IPlaceable& TemplateOf(QXPlaceableName name, int level = 0) const;

    /// One summon, paid as the summon button offers it.
    void BuyPlaceables();
    int GetDiamondSummonCost() const;
    void SpawnPlaceablesFromConfig();
    /// A full board gains a slot.
    IPlaceable& SpawnPlaceable(IPlaceable& placeableTemplate);
    IPlaceable& SpawnPlaceable(QXPlaceableName name, int level);
    void SpawnCell() { SpawnPlaceable(QXPlaceableName::Cell, 0); }
    void PlaceUniqueItemOnBottomBoard(QXPlaceableName selectedItem);

    /// Takes a piece back, from the grid or from the player's hand.
    void RetrievePlaceable(IPlaceable& placeable);
    /// Turns all that waits into gold, and returns the seconds that the coins need.
    float RefundPlaceables();
    void ClearPlaceables(bool clearHeroes);

    static float GetPlaceableWidth(const IPlaceable& placeable);
    void ArrangePlaceables();

protected:
    void OnWake() override;

private:
    QXPlaceableSpawnPoint& FreeSlot();
    void SummonScripted();
    void SummonAtRandom();
    void PlaySummonEffects(bool isBonus, bool isLucky) const;
    Vec3 EffectPosition() const;
    float Refund(IPlaceable& placeable) const;

    const QXBuyConfig* _buyConfig = nullptr;
};

} // namespace Kitbag
