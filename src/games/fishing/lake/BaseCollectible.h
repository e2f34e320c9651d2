#pragma once

#include "engine/physics/LayerSet.h"
#include "engine/physics/TriggerHandler.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tween.h"
#include "games/fishing/Namespaces.h"

namespace _Fishing {

/// A lake item that bobs in the water and is picked up by touching it with the hook, sinking or reeling.
class BaseCollectible : public Component, public TriggerHandler {
public:
    LayerSet _hookLayer;
    Template<> _collectedParticle;
    /// Seconds of one bob up and down.
    float _floatDuration = 1.f;
    float _floatDistance = 1.f;

    /// The common end of every pickup: the effect, a tap of the haptics, and the item is gone.
    virtual void GetCollected();

    void OnTriggerEnter(ColliderBase& other) override;

protected:
    void OnStart() override;

private:
    Sequence _floatSequence;
    bool _collected = false;
};

/// Adds ammunition to the viking.
class AmmoCollectible : public BaseCollectible {
public:
    int _ammoAmount = 20;

    void GetCollected() override;
};

/// Adds food to the viking, not multiplied.
class FoodCollectible : public BaseCollectible {
public:
    int _foodAmount = 10;

    void GetCollected() override;
};

/// Heals the viking.
class HealthCollectible : public BaseCollectible {
public:
    float _healAmount = 20.f;

    void GetCollected() override;
};

} // namespace _Fishing
