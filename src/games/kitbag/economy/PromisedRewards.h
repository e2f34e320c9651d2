#pragma once

#include "games/kitbag/config/QXChestRewardData.h"

namespace Kitbag {

/// The rewards of a run that has ended but whose screen has not paid them yet. They are stored in the frame that
/// earns them, and paid once: by that screen, or else at the next start of the game.
class PromisedRewards {
public:
    /// Pays first what an earlier promise still owes.
    static void Promise(const std::vector<QXRewardAmountPair>& rewards, const std::string& level);
    /// The caller pays them in this same frame.
    static void Withdraw();
    static bool IsOwed();
    /// Pays what a promise still owes, as the screen's plain choice would have.
    static void PayOwed();
};

} // namespace Kitbag
