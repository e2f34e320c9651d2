/*
 * Names the sources and uses of currency for reports. The numbers are explicit and leave gaps, so
 * a value can be added without shifting its neighbours. The enum and the name list below it must
 * change together.
 */
#pragma once

#include "engine/core/EnumNames.h"
#include "games/kitbag/Namespaces.h"

namespace Kitbag {

/// Where an amount was earned or spent; reported by name.
enum class QXCurrencyPlacement {
    None = 0,
    IAP = 10,
    GemPack = 11,
    EnergyPack = 12,
    RevivePack = 13,
    NoAdsPack = 14,
    EquipmentPack = 15,
    TokenPack = 16,
    BaseEquipmentUpgrade = 20,
    LoadoutUpgrade = 30,
    TalentsUpgrade = 40,
    SkillTreeUpgrade = 50,
    SmallChest = 60,
    SummonButton = 70,
    WaveEnd = 80,
    WorldEnd = 90,
    DoubleReward = 95,
    TalentBonus = 100,
    EquipmentBonus = 110,
    ItemRefund = 200,
    EnergyPurchase = 210,
    Revive = 220,
    Freebies = 230,
    InGameGemPopup = 240,
    StarterPack = 250,
    PremiumPack = 260,
    TalentsRefund = 270,
};
// Holds each enumerator again, in the same order. A value added above belongs here too, because
// reports use the name and not the number.
ENUM_NAMES(QXCurrencyPlacement, None, IAP, GemPack, EnergyPack, RevivePack, NoAdsPack, EquipmentPack, TokenPack,
           BaseEquipmentUpgrade, LoadoutUpgrade, TalentsUpgrade, SkillTreeUpgrade, SmallChest, SummonButton, WaveEnd,
           WorldEnd, DoubleReward, TalentBonus, EquipmentBonus, ItemRefund, EnergyPurchase, Revive, Freebies,
           InGameGemPopup, StarterPack, PremiumPack, TalentsRefund)

} // namespace Kitbag
