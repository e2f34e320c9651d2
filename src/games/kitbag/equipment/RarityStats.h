/*
 * Defines the rarity stats as thin classes over one template that does the shared work. Each class
 * hands the template a pointer to its own bonus field and a description; the template reads the
 * field from a record, checks it, shows it and adds it to a static total. The template is
 * instantiated once per class, so each class has its own total, shared by all its objects. Static
 * accessors let other code read or replace that total.
 */
#pragma once

#include "engine/core/Record.h"
#include "games/kitbag/equipment/DruneBaseEquipableItemRarityStat.h"

namespace Kitbag {

/// A rarity stat whose bonuses add up in one total for the class, which the battle reads where the bonus takes effect.
/// The castle rebuilds every total when it is set up.
template <class Stat, class Number>
class SummedRarityStat : public DruneBaseEquipableItemRarityStat {
public:
    std::vector<FormatValue> GetDescriptionTranslationFormatValues() const override { return {ShownValue()}; }
    std::string GetDescription() const override { return Format(_description, ShownValue()); }
    // Can be const because the total is static and the object itself stays unchanged. Applying one
    // stat twice counts it twice: a bonus of 200 then gives 400.
    void ApplyStat() const override { _total += Bonus(); }
    // Clears the total of the whole class and not just this object's share, so other stats of the
    // class that should still count must be applied again.
    void ResetStat() const override { _total = 0; }

    void Fields(Record& record) override {
        DruneBaseEquipableItemRarityStat::Fields(record);
        // The field is called "Bonus" in the record whatever the member's name is. The cast down
        // is valid only while Stat derives from this very instantiation.
        record("Bonus", static_cast<Stat&>(*this).*_bonus);
        // Zero is accepted.
        record.Check(Bonus() >= 0, "the bonus is negative");
    }

protected:
    // Keeps the description's pointer without copying the text, so it has to outlive the object;
    // the classes below pass literals.
    SummedRarityStat(Number Stat::*bonus, const char* description) : _bonus(bonus), _description(description) {}

    // Overridden where the player should see another unit than the stored one. It affects the text
    // only, never the total.
    virtual FormatValue ShownValue() const { return Bonus(); }

    static inline Number _total = 0;

private:
    Number Bonus() const { return static_cast<const Stat&>(*this).*_bonus; }

    Number Stat::*_bonus;
    const char* _description;
};

class QXCastleHPFlatRarityStat : public SummedRarityStat<QXCastleHPFlatRarityStat, float> {
public:
    float CastleHPBonus = 200.f;

    // A member pointer refers to the class and not to an object, so it can be passed before
    // CastleHPBonus is initialised.
    QXCastleHPFlatRarityStat() : SummedRarityStat(&QXCastleHPFlatRarityStat::CastleHPBonus, "Castle HP +{0}") {}
    static float CastleHPBonusValue() { return _total; }
    // Replaces the total and, unlike ApplyStat, does not touch the castle.
    static void SetCastleHPBonusValue(float value) { _total = value; }

    // Both leave the castle at full health at its new maximum.
    void ApplyStat() const override;
    void ResetStat() const override;
};

class QXCastleHPRegenRarityStat : public SummedRarityStat<QXCastleHPRegenRarityStat, float> {
public:
    float CastleHPRegenBonus = 50.f;

    QXCastleHPRegenRarityStat()
        : SummedRarityStat(&QXCastleHPRegenRarityStat::CastleHPRegenBonus, "Castle HP Regen +{0}") {}
    static float CastleHPRegenBonusValue() { return _total; }
    static void SetCastleHPRegenBonusValue(float value) { _total = value; }
};

// Counts in whole numbers: two applied stats with a bonus of 1 make a total of 2.
class QXDiamondPerWaveRarityStat : public SummedRarityStat<QXDiamondPerWaveRarityStat, int> {
public:
    int DiamondPerWaveBonus = 1;

    QXDiamondPerWaveRarityStat()
        : SummedRarityStat(&QXDiamondPerWaveRarityStat::DiamondPerWaveBonus, "Diamond Per Wave +{0}") {}
    static int DiamondPerWaveBonusValue() { return _total; }
    static void SetDiamondPerWaveBonusValue(int value) { _total = value; }
};

class QXFreeReviveRarityStat : public SummedRarityStat<QXFreeReviveRarityStat, int> {
public:
    int FreeReviveBonus = 1;

    QXFreeReviveRarityStat() : SummedRarityStat(&QXFreeReviveRarityStat::FreeReviveBonus, "Free Revive +{0}") {}
    static int FreeReviveBonusValue() { return _total; }
    static void SetFreeReviveBonusValue(int value) { _total = value; }
};

class QXFreeRollRarityStat : public SummedRarityStat<QXFreeRollRarityStat, int> {
public:
    int FreeRollBonus = 1;

    // The player reads "Summon" where the code says roll.
    QXFreeRollRarityStat() : SummedRarityStat(&QXFreeRollRarityStat::FreeRollBonus, "Free Summon +{0}") {}
    static int FreeRollBonusValue() { return _total; }
    static void SetFreeRollBonusValue(int value) { _total = value; }
};

class QXFreeSlotRarityStat : public SummedRarityStat<QXFreeSlotRarityStat, int> {
public:
    int FreeSlotBonus = 1;

    // The player reads "Cell" where the code says slot.
    QXFreeSlotRarityStat() : SummedRarityStat(&QXFreeSlotRarityStat::FreeSlotBonus, "Free Cell +{0}") {}
    static int FreeSlotBonusValue() { return _total; }
    static void SetFreeSlotBonusValue(int value) { _total = value; }
};

class QXGoldPerWaveRarityStat : public SummedRarityStat<QXGoldPerWaveRarityStat, int> {
public:
    int GoldPerWaveBonus = 1;

    QXGoldPerWaveRarityStat() : SummedRarityStat(&QXGoldPerWaveRarityStat::GoldPerWaveBonus, "Gold Per Wave +{0}") {}
    static int GoldPerWaveBonusValue() { return _total; }
    static void SetGoldPerWaveBonusValue(int value) { _total = value; }
};

class QXSoldierDamageRarityStat : public SummedRarityStat<QXSoldierDamageRarityStat, float> {
public:
    // A share and not a percentage: 0.05 is shown as 5%. Shares add up and do not compound, so two
    // of them total 0.1.
    float DamageBuffMultiplier = 0.05f;

    QXSoldierDamageRarityStat()
        : SummedRarityStat(&QXSoldierDamageRarityStat::DamageBuffMultiplier, "Soldier Damage +{0}%") {}
    static float DamageMultiplierValue() { return _total; }
    static void SetDamageMultiplierValue(float value) { _total = value; }

private:
    FormatValue ShownValue() const override { return DamageBuffMultiplier * 100.f; }
};

class QXSoldierHPRarityStat : public SummedRarityStat<QXSoldierHPRarityStat, float> {
public:
    float HPIncreaseMultiplier = 0.1f;

    QXSoldierHPRarityStat() : SummedRarityStat(&QXSoldierHPRarityStat::HPIncreaseMultiplier, "Soldier HP +{0}%") {}
    static float BonusHPMultiplierValue() { return _total; }
    static void SetBonusHPMultiplierValue(float value) { _total = value; }

private:
    // Rounded for the text only: 0.126 is shown as 13%, while the total still receives 0.126.
    FormatValue ShownValue() const override { return RoundToInt(HPIncreaseMultiplier * 100.f); }
};

class QXSoldierSpawnRateRarityStat : public SummedRarityStat<QXSoldierSpawnRateRarityStat, float> {
public:
    float SpawnRateMultiplier = 0.05f;

    QXSoldierSpawnRateRarityStat()
        : SummedRarityStat(&QXSoldierSpawnRateRarityStat::SpawnRateMultiplier, "Spawn Rate +{0}%") {}
    static float SpawnRateMultiplierValue() { return _total; }
    static void SetSpawnRateMultiplierValue(float value) { _total = value; }

private:
    // Not rounded, unlike the soldier HP, so 0.025 appears as about 2.5%.
    FormatValue ShownValue() const override { return SpawnRateMultiplier * 100.f; }
};

class QXStartingGoldRarityStat : public SummedRarityStat<QXStartingGoldRarityStat, int> {
public:
    int StartingGoldBonus = 5;

    QXStartingGoldRarityStat() : SummedRarityStat(&QXStartingGoldRarityStat::StartingGoldBonus, "Starting Gold +{0}") {}
    static int StartingGoldBonusValue() { return _total; }
    static void SetStartingGoldBonusValue(int value) { _total = value; }
};

} // namespace Kitbag
