#pragma once

#include "engine/scene/Clone.h"
#include "engine/tween/Tween.h"

// Both run on real time, since popups often stop the game's clock.
namespace Widgets {
using namespace Engine;

class Spin : public Cloneable<Spin> {
public:
    explicit Spin(float degreesPerSecond) : _degreesPerSecond(degreesPerSecond) {}

private:
    void OnFrame() override;

    float _degreesPerSecond;
};

/// Makes its object spring up whenever it is shown. It is for objects whose scale nothing else animates.
class PopIn : public Component {
private:
    void OnEnable() override;
    void OnDisable() override { _tween.Complete(); }

    Tween _tween;
};

} // namespace Widgets
