/*
 * Links item configs to the components that stand for them on the castle and keeps track of those
 * in use. The two totals are static, so they can be read without a manager and do not vanish with
 * it.
 */
#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/scene/Component.h"
#include "games/kitbag/Namespaces.h"

namespace Kitbag {

class QXCastle;
class QXCastleComponentBase;
struct DruneEquipableItemConfig;
struct DruneEquipableItemModuleState;
struct DruneEquipableItemSlotEntry;
struct DruneEquipableItemStat;
struct QXCastleComponentConfig;

/// Turns the stored equipment into the castle's bonuses and working components.
class QXCastleComponentManager : public Component {
public:
    /// The sum of the equipped hit-point items.
    static inline float HPBonusFromComponents = 0.f;
    static inline int EquippedItemCount = 0;

    // Keyed by address, so a lookup must use the very config object that was put in, not one with
    // an equal ConfigID.
    OrderedMap<const DruneEquipableItemConfig*, Ref<QXCastleComponentBase>> _componentMap;
    Ref<QXCastle> _playerCastle;
    // Has to be set before a component calls Config(), which dereferences it.
    const QXCastleComponentConfig* ComponentConfig = nullptr;

    /// In the order of equipping.
    std::vector<Ref<QXCastleComponentBase>> EnabledComponents;

    void Init();
    void DisableComponents();

protected:
    // Keeps the static sum from carrying over to the next castle.
    void OnDestroy() override { HPBonusFromComponents = 0.f; }

private:
    void ClearBonuses();
    void ApplyItem(const DruneEquipableItemSlotEntry& entry, DruneEquipableItemModuleState& state);
    void ApplyBaseStat(const DruneEquipableItemStat& baseStat);
    void ApplyRarityStats(const DruneEquipableItemConfig& config, int rarityIndex);
    void EnableComponent(const DruneEquipableItemConfig& config);

    bool _shouldRefreshCastleHP = false;
};

} // namespace Kitbag
