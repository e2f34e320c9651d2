#pragma once

#include "games/kitbag/units/states/SoldierState.h"

namespace Kitbag {

/// A survivor of a cleared wave turns into a flying coin. The coin is only for show.
class QXSoldierWinState : public SoldierState {
public:
    QXSoldierWinState() : SoldierState(QXSoldierState::Win) {}

private:
    void OnEnterCustomActions() override;
};

} // namespace Kitbag
