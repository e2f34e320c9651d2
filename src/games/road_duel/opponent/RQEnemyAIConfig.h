#pragma once

namespace RQ {

/// How the computer opponent plays, before its difficulty factor bends it.
struct RQEnemyAIConfig {
    /// Seconds between decisions, give or take the variance.
    float DecisionInterval = 3.f;
    float DecisionIntervalVariance = 1.f;
    /// How good the chosen slot is: 1 picks the best, 0 the worst.
    float AITemperature = 0.7f;
    float AITemperatureVariance = 0.3f;
    /// The chance that a decision buys nothing.
    float DoNothingChance = 0.7f;
    /// Seconds between power-ups, give or take the variance.
    float CollectiblePickupInterval = 25.f;
    float CollectiblePickupIntervalVariance = 10.f;
};

} // namespace RQ
