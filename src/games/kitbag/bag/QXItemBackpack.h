#pragma once

#include "engine/render/Material.h"
#include "games/kitbag/bag/QXBackpackObjectBase.h"
#include "games/kitbag/bag/QXGrid.h"

namespace Kitbag {

class QXHeroBackpack;

/// A weapon in the bag. In battle it fills up again and again, and each time arms every hero that it touches.
class QXItemBackpack : public QXBackpackObjectBase {
public:
    /// Its material is clipped from the top while the timer fills.
    Ref<SpriteRenderer> _fill;
    float _fillTime = 1.f;
    Ref<SceneObject> _greenOutline;
    Ref<SceneObject> _redOutline;

    bool IsTouchingHero() const;
    /// `neighbors` receives the hero cells that it touches; `newHeroCells` count as hero cells too.
    bool IsTouchingHero(CellList& neighbors, const CellList& newHeroCells = {}) const;
    /// As if its pivot lay on that cell.
    bool IsTouchingHeroDry(CellList& neighbors, QXCell& placedPivotCell) const;

    /// Seconds between two sends, after talents and equipment.
    float EffectiveFillTime() const;
    void TrySpawnSoldier();
    void ResetUV();
    void OnInputFinished();
    void SetGreenOutlineActive(bool active) { _green.SetActive(_greenOutline, active); }
    void SetRedOutlineActive(bool active) { _red.SetActive(_redOutline, active); }
    std::string GetInfo() const override;

protected:
    void OnWake() override;
    void OnStart() override;
    void OnFrame() override;

private:
    struct OutlineState {
        Vec3 InitialScale{1.f};
        Tween Appearing;
        bool IsActive = false;

        void SetActive(Ref<SceneObject> outline, bool active);
    };

    CellList HeroCellsAround(QXCell& pivot, const CellList& newHeroCells) const;
    void BeginWave();
    void Fill();
    SceneObject& CreateFlyingCopy() const;
    void SendTo(QXHeroBackpack& hero);
    void Arm(QXHeroBackpack& hero) const;

    SharedMaterial _fillMaterial;
    OutlineState _green;
    OutlineState _red;
    float _fillTimer = 0.f;
    float _fillTimeTalentBonus = 1.f;
    /// It touched no hero when the wave began.
    bool _disable = false;
    bool _firstStart = false;
};

} // namespace Kitbag
