#pragma once

#include "playtest/autoplay/Hands.h"

namespace Kitbag {
class QXMainMenuContent;
}

namespace Playtest {

/// One visit to the menu: collects what is free, grows stronger, and starts the newest world.
class MenuPlayer {
public:
    /// An idle player collects, but buys and equips nothing that a tutorial does not insist on.
    MenuPlayer(Hands& hands, bool isIdle) : _hands(hands), _isIdle(isIdle) {}

    /// Ends in the battle scene, which may be showing already.
    void StartRun();

private:
    /// Deals with popups and tutorials until there are none.
    void Settle();
    bool HandleInterruption();
    void OpenTab(std::string_view button, const Ref<QXMainMenuContent>& content);
    void ClaimChests();
    void Spend();
    bool TryToStart();

    Hands& _hands;
    bool _isIdle;
};

} // namespace Playtest
