#pragma once

#include "engine/scene/Component.h"
#include "games/gate_run/Namespaces.h"

namespace Engine {
class Label;
}

namespace VJ {

/// The hero's armor in the run's corner.
class VJArmorIndicator : public Component {
public:
    Ref<Label> ArmorText;

    void Refresh();

protected:
    void OnStart() override;
    void OnDestroy() override;
};

/// The hero's attack in the run's corner.
class VJAttackIndicator : public Component {
public:
    Ref<Label> AttackText;

    void Refresh();

protected:
    void OnStart() override;
    void OnDestroy() override;
};

/// Keeps its object only in one of the configured worlds.
class VJEnableByWorld : public Component {
public:
    /// From 1.
    int _selectedWorld = 1;

protected:
    void OnStart() override;
};

} // namespace VJ
