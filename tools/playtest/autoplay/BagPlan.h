#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace Playtest {

/// The bag as a player imagines it while trying out moves. It knows nothing of the running game.
class BagPlan {
public:
    /// One bit for each cell of the grid.
    using Cells = std::uint64_t;

    /// One way for a piece to lie in the bag.
    struct Spot {
        int Pivot = 0;
        Cells Covered = 0;
        Cells Beside = 0;
    };

    struct Piece {
        bool IsHero = false;
        /// Equal for pieces that would merge; negative for one that merges no more.
        int MergeKind = -1;
        float Damage = 0.f;
        float Health = 0.f;
        /// What a merge would make of `Health`.
        float MergedHealth = 0.f;
        std::vector<Spot> Spots;
        /// Covers nothing while the piece waits on the board.
        Spot Place;
    };

    /// Drag this piece onto that cell.
    struct Move {
        std::size_t PieceIndex;
        int Pivot;
    };

    explicit BagPlan(std::vector<Piece> pieces);

    /// One move, and those that fill the room it leaves, that strengthen the army most. Empty when nothing is worth it.
    std::vector<Move> BestMoves() const;

private:
    /// What a move changes of a piece.
    struct State {
        Spot Place;
        float Health = 0.f;
        bool IsGone = false;
    };

    struct Trial {
        std::vector<State> States;
        std::vector<Move> Moves;
    };

    void Drop(Trial& trial, std::size_t piece, const Spot& spot) const;
    void FillGaps(Trial& trial) const;
    std::optional<Spot> BestFreeSpot(const Trial& trial, std::size_t piece) const;
    /// Of the soldiers that the piece would take part in sending from there.
    float StrengthAt(const Trial& trial, std::size_t piece, const Spot& spot) const;
    float Strength(const Trial& trial) const;

    std::vector<Piece> _pieces;
    /// Heroes, then weapons from the strongest down.
    std::vector<std::size_t> _fillOrder;
    Trial _present;
};

} // namespace Playtest
