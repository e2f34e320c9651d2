#pragma once

#include "games/kitbag/bag/QXBackpackObjectBase.h"

namespace Kitbag {

/// A type of soldier in the bag. Every weapon that touches it sends soldiers of this type.
class QXHeroBackpack : public QXBackpackObjectBase {
public:
    /// Where "+1" appears.
    Ref<Transform> _topRight;
    std::vector<Ref<SceneObject>> _spaceVisualsByLevel;
    std::vector<Ref<SceneObject>> _postApocalypticVisualsByLevel;
    float _punchScaleAmount = 0.15f;
    float _punchDuration = 0.3f;
    int _punchVibrato = 4;
    float _punchElasticity = 0.7f;

    bool IsHero() const override { return true; }
    /// In the uniform of the current world.
    void SetVisual() override;
    std::string GetInfo() const override;

    /// A weapon has flown in, and a soldier has set out with it.
    void OnItemReached();
    void PlayPunchScale();

private:
    Tween _punchTween;
};

} // namespace Kitbag
