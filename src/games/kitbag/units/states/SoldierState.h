#pragma once

#include "games/kitbag/units/QXSoldier.h"

namespace Kitbag {

/// The base of the units' states. Leaving a state disposes of it; its tweens and routines also end with the unit.
class SoldierState : public BaseState<QXSoldierState> {
public:
    Ref<QXSoldier> _soldier;

    explicit SoldierState(QXSoldierState id) : _id(id) {}

    QXSoldierState GetStateID() const final { return _id; }

protected:
    void OnEnterCustomActions() override {}
    void OnExitCustomActions() override { Dispose(); }

private:
    QXSoldierState _id;
};

/// Holds the copy of a soldier that travels from the bag to the castle. It does nothing.
class QXSoldierConnectionState : public SoldierState {
public:
    QXSoldierConnectionState() : SoldierState(QXSoldierState::Connection) {}
};

} // namespace Kitbag
