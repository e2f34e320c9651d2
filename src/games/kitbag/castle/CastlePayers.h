#pragma once

#include "games/kitbag/castle/QXCastleComponentBase.h"

namespace Kitbag {

/// Pays gold at a steady beat while a wave runs.
class QXCoinGeneratorComponent : public TimedCastleComponent {
public:
    Ref<Transform> _visual;

    void GenerateCoin();

private:
    float Cooldown() const override;
    void OnTimerElapsed() override;
};

/// Pays diamonds at a steady beat while a wave runs.
class QXGemGeneratorComponent : public TimedCastleComponent {
public:
    Ref<Transform> _visual;

    void GenerateDiamond();

private:
    float Cooldown() const override;
    void OnTimerElapsed() override;
};

/// Pays gold once, when the run controller prepares the first wave.
class QXFlatCoinBoostComponent : public QXCastleComponentBase {
public:
    Ref<Transform> _visual;

    bool Enabled() const;
    void GenerateCoin();
};

} // namespace Kitbag
