#pragma once

#include "framework/feedback/FloatingBase.h"
#include "framework/feedback/HealthBar.h"
#include "framework/feedback/RQFTUEHand.h"
#include "framework/feedback/UIParticleController.h"

/// The ready-made looks of the on-screen pieces that all games share.
namespace Drune::FeedbackTemplates {

inline constexpr Color FriendlyHealth = Color::Hex(0x6fdc63);
inline constexpr Color HostileHealth = Color::Hex(0xff5a5f);

struct HealthBarLook {
    Vec3 position{0.f};
    /// In world units.
    Vec2 size{6.2f, 1.3f};
    Color color = FriendlyHealth;
    /// In world units; 0 hides the hit points.
    float fontSize = 0.8f;
    int sortingOrder = 100;
};

/// Registers the template that `FloatingBase` shows.
void RegisterFloatingText();

/// A child "HealthBar" with a world canvas of its own.
HealthBar& AddHealthBar(SceneObject& parent, const HealthBarLook& look = {});

/// A child "IconFlights" with an overlay canvas of its own. More entries can be added later.
UIParticleController& AddIconFlights(SceneObject& parent, std::vector<UIParticleEntry> entries = {},
                                     int sortingOrder = 900);

/// With a sorting order the hand is drawn over its target's neighbours and outside their masks.
Template<RQFTUEHand> TutorialHand(std::optional<int> sortingOrder = {});

} // namespace Drune::FeedbackTemplates
