#pragma once

#include "engine/scene/Clone.h"
#include "engine/scene/Template.h"
#include "games/fishing/Namespaces.h"
#include "games/fishing/lake/FishBonus.h"

namespace _Fishing {

/// An axe of the viking: one in each hand, and a copy of one for every throw. A copy spins and trails while it
/// flies; one with a bonus from a rare fish bursts where it hits, while its doubled damage is the viking's doing.
class VikingAxe : public Cloneable<VikingAxe> {
public:
    /// Degrees a second about the axe's own z while it flies.
    float SpinSpeed = 900.f;
    /// Shown while it flies.
    Ref<SceneObject> TrailEffect;
    Template<> FireExplosion;
    Template<> SnowExplosion;
    Template<> ToxicExplosion;

    FishBonus Bonus() const { return _bonus; }
    bool IsSpinning() const { return _isSpinning; }

    /// Sets it flying.
    void Init(FishBonus bonus);
    /// Throws `std::invalid_argument` for a bonus outside the enumeration.
    void OnHit();

    void Rewire(const CloneMap& map) override { map(TrailEffect); }

protected:
    void OnFrame() override;

private:
    FishBonus _bonus = FishBonus::None;
    bool _isSpinning = false;
};

} // namespace _Fishing
