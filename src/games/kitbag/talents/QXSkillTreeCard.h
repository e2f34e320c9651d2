/*
 * Declares a talent card that its column drives and that reports clicks without acting on them.
 * The column gives it a row and a level, then moves it between states; a click only raises
 * Clicked, and paying and saving are left to the subscriber. State, price and availability can be
 * read back to find the next card to buy.
 */
#pragma once

#include "engine/render/ParticleSystem.h"
#include "engine/text/Label.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "games/kitbag/talents/QXSkillTreeConfig.h"

namespace Kitbag {

class QXSkillTreeLine;
struct QXTalentData;

/// One level of one talent, as a card of the tree.
class QXSkillTreeCard : public Component {
public:
    // Unlocked means that the row is open, not that the card can be bought; PurchaseAvailable()
    // tells that.
    enum class CardState { Locked, Unlocked, Purchased };

    Event<QXSkillTreeCard&> Clicked;

    Ref<Image> _icon;
    Ref<Image> _bgImage;
    Ref<Image> _purchaseButtonImg;
    Sprite _locked;
    Sprite _unlocked;
    Sprite _available;
    Sprite _purchased;
    Sprite _purchasedOld;
    Ref<Label> _priceText;
    Ref<Label> _title;
    Ref<Label> _bonusText;
    Ref<Button> _button;
    Ref<SceneObject> _notificationBubble;
    Ref<SceneObject> _purchasedCheck;
    Ref<SceneObject> _priceIcon;
    Color _lockedBgColor;
    Ref<ParticleSystem> _particleSystem;
    Ref<Transform> _tutorialHandTransform;
    SharedMaterial _iconGreyScaleMaterial;
    SharedMaterial _purchaseButtonShineMaterial;

    void Setup(QXSkillTreeLine& line, const QXSkillTreeConfig::SkillTreeEntry& entry, int level);

    QXTalentData& TalentData() const { return *_talentData; }
    int TalentLevel() const { return _talentLevel; }
    // Does not refresh the card; price and text follow with the next UpdateCard().
    void SetTalentLevel(int level) { _talentLevel = level; }
    int Price() const { return _price; }
    /// The card's row.
    int LineElementIndex() const { return _lineElementIndex; }
    void SetLineElementIndex(int index) { _lineElementIndex = index; }
    CardState State() const { return _state; }
    /// Whether this is the next card to buy in its column.
    bool PurchaseAvailable() const { return _purchaseAvailable; }
    Ref<QXSkillTreeLine> ParentLine() const { return _parentLine; }
    Ref<Transform> TutorialHandTransform() const { return _tutorialHandTransform; }

    void SetLocked();
    void SetUnlocked(bool available);
    /// Only the `active` card of a talent, its highest, shows title and effect. `immediate` keeps the pop silent.
    void SetPurchased(bool active, bool immediate);
    void UpdateCard();
    void PopAnimation(Action midAnimCallback = {});
    void OnClicked() { Clicked.Raise(*this); }

private:
    void ShowTitle();
    void Enter(CardState state);
    void ShowOffer();
    void ShowPrice(bool shown);
    void Celebrate(bool immediate);

    // Points to the talent's shared data, which the card does not own; null until Setup().
    QXTalentData* _talentData = nullptr;
    int _talentLevel = 1;
    int _price = 0;
    int _lineElementIndex = 0;
    CardState _state = CardState::Locked;
    // Keeps its last value when the card is bought, so it means something only together with the
    // Unlocked state.
    bool _purchaseAvailable = false;
    Ref<QXSkillTreeLine> _parentLine;
    Tween _popTween;
};

} // namespace Kitbag
