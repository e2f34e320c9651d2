#pragma once

#include "engine/scene/Component.h"

namespace Drune {
using namespace Engine;

/// Passes on the moment at which an animation's attack lands.
class AttackMomentEmitter : public Component {
public:
    Event<> AttackMoment;
    Event<int> AttackMomentInt;

    void OnAttackMoment() const { AttackMoment.Raise(); }
    void OnAttackMomentInt(int i) const { AttackMomentInt.Raise(i); }
};

} // namespace Drune
