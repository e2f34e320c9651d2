#pragma once

#include "engine/scene/Component.h"
#include "games/gate_run/Namespaces.h"

namespace VJ {

/// The run's casting energy: it grows at a steady rate while a stage is fought, and skills spend it.
class VJEnergyManager : public Component {
public:
    static constexpr const char* GenerationLevelKey = "EnergyGenerationLevel";

    /// What the run has; it lives across the run's stages, and has no upper limit.
    static inline float Energy = 0.f;

    /// Energy a second at level 0.
    float BaseEnergyGeneration = 1.f;
    /// Energy a second that each level adds.
    float EnergyIncrement = 0.1f;
    float EnergyGeneration = 0.f;
    /// Off until the stage starts.
    bool Enabled = false;

    /// Bought with gold, and kept until the world is won.
    static int EnergyGenerationLevel();
    /// The rate follows at once.
    void SetEnergyGenerationLevel(int level);

    void Init() { Enabled = true; }

protected:
    void OnWake() override { Recalculate(); }
    void OnFrame() override;

private:
    void Recalculate();
};

} // namespace VJ
