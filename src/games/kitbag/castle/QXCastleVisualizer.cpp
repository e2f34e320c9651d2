/*
 * Adds up the equipped items for display and animates the indicator from the old totals to the new
 * ones. Refresh runs at the start and whenever the equipment page opens: it collects a Summary
 * from the known items, then sets the picture and the totals. It computes values with
 * GetValueForLevel and leaves the items' own levels alone. The previous totals are kept between
 * calls, so an unchanged result starts no animation.
 */
#include "games/kitbag/castle/QXCastleVisualizer.h"

#include "engine/tween/Tweens.h"
#include "framework/utils/StringExtensions.h"
#include "framework/utils/TextCounterTweens.h"
#include "games/kitbag/config/QXUnitConfig.h"
#include "games/kitbag/equipment/DruneEquipableItemManager.h"
#include "games/kitbag/equipment/DruneEquipableItemPageUI.h"
#include "games/kitbag/equipment/RarityStats.h"

namespace Kitbag {
namespace {

// Non-breaking spaces, so the two numbers are not wrapped apart.
constexpr const char* Spacer = "\u00a0\u00a0\u00a0\u00a0\u00a0";
constexpr float CountSeconds = 0.75f;
constexpr float PunchDelay = 0.5f;

// Also serves as the formatter of the counter tween, which calls it with the numbers in between.
std::string IndicatorText(int attack, int health) {
    return "<sprite=0>" + StringExtensions::ToAbbreviatedString(attack) + Spacer + "<sprite=1>" +
           StringExtensions::ToAbbreviatedString(health);
}

/// Only the item's first such bonus is shown.
float FlatHealthBonus(const DruneEquipableItemConfig& item, int rarityIndex) {
    // The search ends at the first flat bonus even when the item's rarity is too low for it; the
    // result is then 0.
    for (const auto& [rarity, stat] : item.RarityStats)
        if (const auto* flat = dynamic_cast<const QXCastleHPFlatRarityStat*>(stat))
            return rarityIndex >= rarity->RarityIndex ? flat->CastleHPBonus : 0.f;
    return 0.f;
}

struct Summary {
    float Attack = 0.f;
    float Health = 0.f;
    Sprite Walls;

    void Add(const DruneEquipableItemConfig& item, int level, int rarityIndex) {
        const auto value = float(item.BaseStat.Value.GetValueForLevel(level));
        if (item.BaseStat.StatName == DruneEquipableItemStat::Hitpoint)
            Health += value;
        else if (item.BaseStat.StatName == DruneEquipableItemStat::Damage)
            Attack += value;
        Health += FlatHealthBonus(item, rarityIndex);
        // The first of these items to be added decides the picture, as Walls is no longer empty
        // afterwards.
        if (!Walls && (item.ConfigID == "CastleHPBooster" || item.ConfigID == "CastleHPRegen"))
            Walls = item.DefaultIcon();
    }
};

} // namespace

void QXCastleVisualizer::OnStart() {
    Refresh();
    DruneEquipableItemPageUI::OnPageOpened.Subscribe(this, &QXCastleVisualizer::Refresh);
}

void QXCastleVisualizer::Refresh() {
    DruneEquipableItemManager& manager = *DruneEquipableItemManager::Instance();
    // With nothing equipped the indicator shows the base health and an attack of 0.
    Summary summary{.Health = _unitConfig->BaseCastleHealth};
    for (const auto& [id, rarityIndex] : manager.GetEquippedItems())
        if (manager.Mod->Knows(id, rarityIndex)) {
            const DruneEquipableItemConfig& item = *manager.Mod->GetEquipableItemConfig(id);
            summary.Add(item, manager.CategoryLevel(item), rarityIndex);
        }
    ShowPicture(summary.Walls ? summary.Walls : _castleNormalIcon);
    // Rounded once, after summing: 100.4 and 50.4 make 150.8 and show as 151, where rounding each
    // would give 150.
    ShowTotals(RoundToInt(summary.Attack), RoundToInt(summary.Health));
}

void QXCastleVisualizer::ShowPicture(Sprite picture) {
    for (const Ref<Image>& image : {_castleImage, _castleBottomButtonClosedImage, _castleBottomButtonOpenImage})
        if (image)
            image->SetSprite(picture);
}

void QXCastleVisualizer::ShowTotals(int attack, int health) {
    // Both start at 0, so the first call counts up from there.
    const int oldAttack = std::exchange(_previousTotalAttack, attack);
    const int oldHealth = std::exchange(_previousTotalHealth, health);
    if (attack == oldAttack && health == oldHealth)
        return;
    // Ends a count still under way before the new one takes over the same label.
    _countSequence.Complete();
    _countSequence = Sequence(_indicatorText)
                         .Append(TextCounterTweens::TweenCounters(_indicatorText, oldAttack, attack, oldHealth, health,
                                                                  IndicatorText, CountSeconds))
                         .Insert(PunchDelay, PunchScale(_indicatorText, 0.3f, 0.2f, 1, 1.f));
}

} // namespace Kitbag
