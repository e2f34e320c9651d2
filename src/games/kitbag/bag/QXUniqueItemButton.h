#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "games/kitbag/Namespaces.h"

namespace Engine {
class Button;
class Label;
} // namespace Engine

namespace Drune {
class ButtonShineEffect;
}

namespace Kitbag {

class QXDynamicTranslator;

/// Shows how many unique items the run has left.
class QXUniqueItemButton : public Component {
public:
    Ref<Button> _button;
    Ref<Label> _uniqueText;
    Ref<Label> _costText;
    Ref<QXDynamicTranslator> _costTextTranslator;
    Ref<ButtonShineEffect> _buttonShineEffect;
    Color _normalColor = Colors::White;
    Color _disabledColor{0.5f, 0.5f, 0.5f, 1.f};

    /// Where the next offer begins in a world's list of unique items. It outlives runs and worlds.
    static int UniqueBuyIndex();
    static void SetUniqueBuyIndex(int index);

    void Refresh();
    void UpdateVisuals(bool isInteractable);

protected:
    void OnStart() override { Refresh(); }
};

} // namespace Kitbag
