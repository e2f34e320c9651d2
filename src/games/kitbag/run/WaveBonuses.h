#pragma once

// What the castle's equipment grants in the course of a run.
namespace Kitbag {

class QXGameManager;

/// Lays out the starting pieces, and adds the equipment's gold, cell tiles, summons and revives to them.
void ApplyFirstWaveBonuses(const QXGameManager& game);
/// The share of those bonuses that a saved run does not hold.
void GrantFreeSummonsAndRevives(const QXGameManager& game);
/// The diamonds and gold for a finished wave.
void GiveWaveReward(const QXGameManager& game);

} // namespace Kitbag
