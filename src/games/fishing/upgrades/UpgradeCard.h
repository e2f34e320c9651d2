#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "games/fishing/Namespaces.h"

namespace Engine {
class Button;
class Image;
class Label;
} // namespace Engine

namespace _Fishing {

class PlayerViking;
struct Upgrade;
class UpgradeManager;

/// Sells the next level of one upgrade for food: its stars, its price, and the stat now and after the purchase.
class UpgradeCard : public Component {
public:
    /// Raised after every purchase.
    static inline Event<> OnAnyUpgradeClaimed;

    Ref<Label> _info;
    Ref<Image> _icon;
    /// One a level; their number is the highest level.
    std::vector<Ref<Image>> _stars;
    Ref<Image> _background;
    Sprite _emptyStar;
    Sprite _fullStar;
    Ref<Label> _cost;
    /// The price's frame, hidden at the highest level.
    Ref<SceneObject> _costBG;
    Ref<SceneObject> _costMaxText;
    /// Calls `OnUpgradeClaimed`.
    Ref<Button> _claimButton;
    Ref<SceneObject> _maxStarsIndicator;
    Ref<SceneObject> _notEnoughFoodIndicator;
    Ref<Image> _titleImage;
    Ref<Label> _currentValue;
    Ref<Label> _nextValue;
    Ref<SceneObject> _arrow;
    /// What the card's scale applies to: its face, so that the row it stands in keeps its place.
    Ref<Transform> _face;
    /// The viking whose stats it shows; the run controller's when not wired.
    Ref<PlayerViking> _playerViking;

    /// The face's scale when the next level can be bought, and otherwise.
    static constexpr float AffordableScale = 1.f;
    static constexpr float IdleScale = 0.4f / 0.45f;

    /// The upgrade lives in the manager's list, which must not grow while the card shows it.
    void Init(Upgrade& upgrade, UpgradeManager& manager);
    void RefreshUI();
    void OnUpgradeClaimed();

    const Upgrade* Shown() const { return _upgrade; }
    bool IsAtMaximum() const;
    /// Below the highest level and paid for by the food there is.
    bool CanBuy() const;

protected:
    void OnWake() override;
    void OnDestroy() override;

private:
    void ShowStars();
    void ShowPrice();
    void ShowValues();
    void ShowLook();
    PlayerViking* Viking() const;
    bool IsHookMoving() const;

    Upgrade* _upgrade = nullptr;
    Ref<UpgradeManager> _upgradeManager;
};

} // namespace _Fishing
