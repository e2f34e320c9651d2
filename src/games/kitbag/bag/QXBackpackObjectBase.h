#pragma once

#include "engine/scene/Template.h"
#include "games/kitbag/bag/IPlaceable.h"

namespace Kitbag {

/// What heroes and weapons have in common as pieces: a level with a look of its own, a shake and a merge effect.
class QXBackpackObjectBase : public Component, public IPlaceable {
public:
    std::vector<Ref<Collider>> _colliders;
    /// Shakes and punches.
    Ref<Transform> _visuals;
    std::vector<Ref<SceneObject>> _visualsByLevel;
    Template<> _mergeParticle;
    QXPlaceableName _name = QXPlaceableName::None;
    QXCellType _cellTypeWhenPlaced = QXCellType::Item;
    std::vector<Vec2i> _sizeOffsets;
    int _level = 0;

    Component& MB() override { return *this; }
    const std::vector<Ref<Collider>>& Colliders() const override { return _colliders; }
    bool IsCell() const override { return false; }
    bool IsHero() const override { return false; }
    const std::vector<Vec2i>& SizeOffsets() const override { return _sizeOffsets; }
    QXCellType CellTypeWhenPlaced() const override { return _cellTypeWhenPlaced; }
    QXPlaceableName Name() const override { return _name; }
    int Level() const override { return _level; }
    void LevelUp() override;
    void StartShaking() override;
    void StopShaking() override;
    std::string Info() const override { return GetInfo(); }

    virtual void SetVisual() { ShowOnly(_visualsByLevel, _level); }
    virtual std::string GetInfo() const = 0;
    SceneObject& GetActiveVisual() const { return *_visualsByLevel.at(std::size_t(_level)); }

protected:
    /// An index outside the list hides them all.
    static void ShowOnly(const std::vector<Ref<SceneObject>>& visuals, int index);

    void OnWake() override;

private:
    void PunchVisuals();

    Tween _shakeTween;
    Tween _punchTween;
    Quat _initialRotation = NoRotation;
    Vec3 _initialScale{1.f};
};

} // namespace Kitbag
