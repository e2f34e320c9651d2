#pragma once

#include "games/kitbag/config/QXLoadoutData.h"

namespace Kitbag {

/// Where a weapon stands on its way to the next level, and what would pay for that level now.
class LoadoutProgress {
public:
    explicit LoadoutProgress(const QXLoadoutData& weapon) : _weapon(weapon) {}

    /// False at the last level.
    bool HasKills() const { return !_weapon.IsMaxLevel() && Kills() >= _weapon.KillCountRequired(); }
    float KillShare() const { return float(Kills()) / float(_weapon.KillCountRequired()); }
    /// "40/50", and at the last level only the kills.
    std::string KillText() const;
    std::string LevelText() const { return LevelText(_weapon.Level()); }
    /// Levels are stored from 0 and shown from 1.
    static std::string LevelText(int level);

    // Not to be asked at the last level.
    int TokenCost() const;
    int DiamondCost() const;
    bool HasTokens() const;
    bool HasDiamonds() const;

private:
    int Kills() const { return KillCountOf(_weapon.WeaponName); }

    const QXLoadoutData& _weapon;
};

} // namespace Kitbag
