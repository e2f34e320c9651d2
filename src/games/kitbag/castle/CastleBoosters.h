#pragma once

#include "engine/render/Sprite.h"
#include "games/kitbag/castle/QXCastleComponentBase.h"

namespace Kitbag {

/// Gives the castle other walls. Its bonus lasts until the scene ends, even through the castle's fall.
class CastleBooster : public QXCastleComponentBase {
public:
    Sprite _castleSprite;
    Ref<SceneObject> _defaultCastleTop;

    bool Enabled() const { return _enabled; }

protected:
    void RebuildCastle();
};

class QXFlatCastleHPBoostComponent : public CastleBooster {
public:
    static inline float FlatHPBoostAmount = 0.f;

    void Enable() override;

private:
    void OnDestroy() override { FlatHPBoostAmount = 0.f; }
};

class QXCastleHPRegenComponent : public CastleBooster {
public:
    static inline float HealPerWave = 0.f;

    void Enable() override;

private:
    void OnDestroy() override { HealPerWave = 0.f; }
};

} // namespace Kitbag
