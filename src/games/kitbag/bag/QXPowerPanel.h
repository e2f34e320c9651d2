#pragma once

#include "engine/core/Color.h"
#include "engine/physics/LayerSet.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "games/kitbag/Namespaces.h"

namespace Engine {
class Label;
}

namespace Kitbag {

/// Shows the power and the health of the army in the bag, and during a drag how a drop would change them.
class QXPowerPanel : public Component {
public:
    Ref<Label> _powerAmountText;
    Ref<Label> _powerChangeText;
    Ref<Label> _healthAmountText;
    Ref<Label> _healthChangeText;
    LayerSet _cellLayer;
    Color _green;
    Color _red;

    int PowerAmount() const { return _power.Amount; }
    int HealthAmount() const { return _health.Amount; }
    /// Recounts a few frames from now, when the bag has settled.
    void RefreshAmounts();
    /// Previews a drop of the dragged piece where it is.
    void RefreshAmountsDry();

protected:
    void OnStart() override;

private:
    struct Total {
        int Amount = 0;
        Tween Counter;
        Tween Punch;
    };

    void Recount();
    void ShowTotal(Total& total, Ref<Label> text, int amount) const;
    void ShowChange(Label& text, int change, bool isMerge) const;

    Total _power;
    Total _health;
    Vec3 _amountTextInitialScale{1.f};
};

} // namespace Kitbag
