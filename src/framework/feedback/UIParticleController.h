#pragma once

#include "engine/core/EnumNames.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"

namespace Drune {
using namespace Engine;

class UIParticle;
class UIParticlePooler;

enum class UIParticleType { Food, Ammo, Gold, Diamond, UpgradeToken };
ENUM_NAMES(UIParticleType, Food, Ammo, Gold, Diamond, UpgradeToken)

/// One kind of reward: its icon and the counter that it flies into.
struct UIParticleEntry {
    UIParticleType Type = UIParticleType::Food;
    Engine::Sprite Sprite;
    Ref<RectTransform> TargetRect;
    Vec2 targetOffset{0.f};
};

/// Between which times the icons of a burst land, and how many they are.
struct UIParticleData {
    float MinDuration = 0.f;
    float MaxDuration = 0.f;
    int Amount = 0;
};

struct UIParticleOptions {
    int amount = 20;
    /// In canvas units.
    float spread = 250.f;
    float spreadDuration = 0.35f;
    float convergeDuration = 1.f;
    /// A share of `convergeDuration`.
    float convergeDurationVariance = 0.2f;
    float rotation = 0.f;
    std::optional<float> scaleOverride;
    ObjectRef particleParent;
    /// In pixels; the middle of the canvas by default.
    std::optional<Vec2> screenPoint;
    // "First" and "complete" go by the order in which the icons set out, which is not the order in which they land.
    Action firstParticleHit;
    Action particleHit;
    Action onComplete;
};

/// Plays bursts of icons that spread out from a reward and then fly into its counter.
class UIParticleController : public Component {
public:
    Ref<Canvas> _canvas;
    Ref<UIParticlePooler> _uiParticlePooler;
    std::vector<UIParticleEntry> _uiParticleEntries;

    /// The controller that woke last.
    static Ref<UIParticleController> Instance() { return _instance; }
    static void SetInstance(Ref<UIParticleController> instance) { _instance = instance; }

    /// A type without an entry is a warning, and plays nothing.
    UIParticleData PlayUIParticle(UIParticleType type, const UIParticleOptions& options = {});
    UIParticleData PlayUIParticle(const UIParticleEntry& entry, const UIParticleOptions& options = {});

    Vec2 GetCanvasLocalPosition(Vec2 screenPoint) const { return _canvas->ScreenToLocal(screenPoint); }
    Vec2 GetCanvasLocalPosition(const RectTransform& rect) const { return GetCanvasLocalPosition(rect.Position()); }

private:
    void OnWake() override { SetInstance(this); }
    UIParticle& TakeIcon(Sprite sprite, const UIParticleOptions& options);
    Action Arrival(UIParticle& icon, const UIParticleOptions& options, bool isFirst, bool isLast) const;

    static inline Ref<UIParticleController> _instance;
};

} // namespace Drune
