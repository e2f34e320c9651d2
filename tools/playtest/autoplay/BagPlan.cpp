#include "playtest/autoplay/BagPlan.h"

#include <algorithm>
#include <cmath>

namespace Playtest {

namespace {

/// Nobody repacks a bag for less than this share of its strength, for each piece that has to move.
constexpr float GainWorthAMove = 0.004f;
/// A hero that arms nobody yet is still worth keeping for the next summon.
constexpr float IdleHeroStrength = 5.f;

} // namespace

BagPlan::BagPlan(std::vector<Piece> pieces) : _pieces(std::move(pieces)) {
    for (const Piece& piece : _pieces) {
        _fillOrder.push_back(_fillOrder.size());
        _present.States.push_back({piece.Place, piece.Health});
    }
    std::ranges::stable_sort(_fillOrder, std::greater(), [this](std::size_t i) {
        return std::pair(_pieces[i].IsHero, _pieces[i].Damage * _pieces[i].Health);
    });
}

std::vector<BagPlan::Move> BagPlan::BestMoves() const {
    const float present = Strength(_present);
    float best = present;
    std::vector<Move> bestMoves;
    Trial trial;
    for (std::size_t piece = 0; piece < _pieces.size(); ++piece)
        for (const Spot& spot : _pieces[piece].Spots) {
            trial = _present;
            Drop(trial, piece, spot);
            FillGaps(trial);
            if (const float worth = Strength(trial) - present * GainWorthAMove * float(trial.Moves.size());
                worth > best) {
                best = worth;
                bestMoves = trial.Moves;
            }
        }
    return bestMoves;
}

/// As in the game: it merges into its twin on the same pivot, and sends anything else that it covers to the board.
void BagPlan::Drop(Trial& trial, std::size_t piece, const Spot& spot) const {
    trial.Moves.push_back({piece, spot.Pivot});
    trial.States[piece].Place = {};
    const int kind = _pieces[piece].MergeKind;
    for (std::size_t other = 0; other < _pieces.size(); ++other) {
        State& state = trial.States[other];
        if (kind >= 0 && kind == _pieces[other].MergeKind && state.Place.Covered == spot.Covered) {
            state.Health = _pieces[other].MergedHealth;
            trial.States[piece].IsGone = true;
            return;
        }
        if (state.Place.Covered & spot.Covered)
            state.Place = {};
    }
    trial.States[piece].Place = spot;
}

void BagPlan::FillGaps(Trial& trial) const {
    for (const std::size_t piece : _fillOrder)
        if (const State& state = trial.States[piece]; !state.IsGone && !state.Place.Covered)
            if (const std::optional<Spot> spot = BestFreeSpot(trial, piece))
                Drop(trial, piece, *spot);
}

std::optional<BagPlan::Spot> BagPlan::BestFreeSpot(const Trial& trial, std::size_t piece) const {
    Cells taken = 0;
    for (const State& state : trial.States)
        taken |= state.Place.Covered;
    std::optional<Spot> bestSpot;
    float best = 0.f;
    for (const Spot& spot : _pieces[piece].Spots)
        if (const float strength = spot.Covered & taken ? 0.f : StrengthAt(trial, piece, spot); strength > best) {
            best = strength;
            bestSpot = spot;
        }
    return bestSpot;
}

/// An army's power grows with the square of its numbers, so one soldier counts as the root of damage times health.
float BagPlan::StrengthAt(const Trial& trial, std::size_t piece, const Spot& spot) const {
    const bool isHero = _pieces[piece].IsHero;
    const float health = trial.States[piece].Health;
    float strength = isHero ? IdleHeroStrength : 0.f;
    for (std::size_t other = 0; other < _pieces.size(); ++other)
        if (const State& state = trial.States[other];
            _pieces[other].IsHero != isHero && state.Place.Covered & spot.Beside)
            strength += std::sqrt(_pieces[isHero ? other : piece].Damage * (health + state.Health));
    return strength;
}

float BagPlan::Strength(const Trial& trial) const {
    float strength = 0.f;
    for (std::size_t piece = 0; piece < _pieces.size(); ++piece)
        if (const Spot& place = trial.States[piece].Place; _pieces[piece].IsHero && place.Covered)
            strength += StrengthAt(trial, piece, place);
    return strength;
}

} // namespace Playtest
