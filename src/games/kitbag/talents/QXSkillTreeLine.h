#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "games/kitbag/Namespaces.h"

namespace Kitbag {

class QXSkillTreeCard;

/// One column of the talent tree. It grows upwards: row 0 is at the bottom.
class QXSkillTreeLine : public Component {
public:
    Ref<RectTransform> _rect;
    Ref<RectTransform> _cardParent;
    Ref<LinearLayout> _layout;
    /// Reaches the first closed lock.
    Ref<Image> _progressBar;
    /// Reaches the last card that was bought.
    Ref<Image> _purchasedBar;

    void Setup(int spacing) { _layout->SetSpacing(float(spacing)); }
    void AddSpacer(float height);
    void AddCard(QXSkillTreeCard& card);
    /// Opens the rows up to and including `index`, and shows the first `purchased` cards of them as bought.
    void UnlockUntilIndex(int index, int purchased, bool animate);

    /// Counts cards, not rows. Null when there is no such card.
    Ref<QXSkillTreeCard> GetCard(int index) const;
    RectTransform& GetElement(int index) const { return *_elements.at(std::size_t(index)); }
    /// How far up the column a row stands, from 0 to 1.
    float GetFillAmount(int index) const;
    int GetCardLevel(const QXSkillTreeCard& card) const;
    /// The row of the card that can be bought next, if there is one.
    std::optional<int> GetHighestPurchasableElement() const;
    Ref<QXSkillTreeCard> PurchasableCard() const;

private:
    void AddElement(RectTransform& element);
    void FillUpTo(int openRow, int purchasedRow);
    void MarkHighestOfEachTalent(bool animate);

    std::vector<Ref<RectTransform>> _elements;
    std::vector<Ref<QXSkillTreeCard>> _cards;
    Tween _progressTween;
    Tween _purchaseTween;
};

} // namespace Kitbag
