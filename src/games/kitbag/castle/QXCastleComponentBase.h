#pragma once

#include "engine/scene/Component.h"
#include "games/kitbag/Namespaces.h"

namespace Kitbag {

class QXCastle;
struct QXCastleComponentConfig;

/// What an equipped item becomes on the castle. Its object stays hidden until it is enabled.
class QXCastleComponentBase : public Component {
public:
    virtual void Enable();
    virtual void Disable();

protected:
    static QXCastle& Castle();
    static const QXCastleComponentConfig& Config();
    static bool IsBattleStarted();

    bool _enabled = false;
};

/// A component that acts whenever its timer has run out. The timer stands still between waves.
class TimedCastleComponent : public QXCastleComponentBase {
public:
    void Enable() override;

protected:
    void OnFrame() override;

    virtual float Cooldown() const = 0;
    /// Runs every frame until it winds `_timer` up again.
    virtual void OnTimerElapsed() = 0;

    float _timer = 0.f;
};

} // namespace Kitbag
