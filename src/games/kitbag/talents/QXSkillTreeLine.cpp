/*
 * Builds one column of the talent tree and shows how far it has been opened and bought. Cards and
 * spacers are added bottom row first, so an element's index is its row, while _cards skips the
 * spacers. UnlockUntilIndex() then sets the state of the open cards, moves the two bars and leaves
 * only the highest bought card of each talent active.
 */
#include "games/kitbag/talents/QXSkillTreeLine.h"

#include "engine/tween/Tweens.h"
#include "games/kitbag/config/QXTalentData.h"
#include "games/kitbag/talents/QXSkillTreeCard.h"

#include <set>

namespace Kitbag {
namespace {

using CardState = QXSkillTreeCard::CardState;

constexpr float FillSeconds = 1.f;

} // namespace

void QXSkillTreeLine::AddSpacer(float height) {
    RectTransform& spacer = _cardParent->AddRect("spacer");
    AddElement(spacer.SetSize({spacer.Size().x, height}));
}

void QXSkillTreeLine::AddCard(QXSkillTreeCard& card) {
    // Taken before AddElement() appends the card, so it equals the row.
    card.SetLineElementIndex(int(_elements.size()));
    AddElement(card.GetRect());
    card.SetLocked();
    _cards.push_back(card);
    // The level counts cards of the same talent in lower rows: with two below, this is level 3.
    // UpdateCard() then prices the card for that level.
    card.SetTalentLevel(GetCardLevel(card));
    card.UpdateCard();
}

void QXSkillTreeLine::AddElement(RectTransform& element) {
    element.SetParent(_cardParent, false);
    element.SetLocalScale(1.f);
    element.SetAsFirstSibling();
    _elements.push_back(element);
}

void QXSkillTreeLine::UnlockUntilIndex(int index, int purchased, bool animate) {
    int lastPurchasedRow = 0;
    for (int i = 0; i < std::ssize(_cards) && _cards[i]->LineElementIndex() <= index; ++i) {
        // With purchased at 2, cards 0 and 1 are bought, card 2 can be bought and the rest up to
        // index are only open. Cards above index are not touched.
        if (i < purchased) {
            _cards[i]->SetPurchased(i + 1 == purchased, !animate);
            lastPurchasedRow = _cards[i]->LineElementIndex();
        } else {
            _cards[i]->SetUnlocked(i == purchased);
        }
    }
    FillUpTo(index, lastPurchasedRow);
    MarkHighestOfEachTalent(animate);
}

void QXSkillTreeLine::FillUpTo(int openRow, int purchasedRow) {
    _progressTween.Kill();
    _purchaseTween.Kill();
    _progressTween = FillTo(_progressBar, GetFillAmount(openRow), FillSeconds);
    _purchaseTween = FillTo(_purchasedBar, GetFillAmount(purchasedRow), FillSeconds);
}

void QXSkillTreeLine::MarkHighestOfEachTalent(bool animate) {
    std::set<QXTalentType> met;
    // Going from the top down, insert() succeeds only for the first card met of a talent, so the
    // lower ones turn inactive.
    for (auto card = _cards.rbegin(); card != _cards.rend(); ++card)
        if ((*card)->State() == CardState::Purchased)
            (*card)->SetPurchased(met.insert((*card)->TalentData().TalentType).second, !animate);
}

Ref<QXSkillTreeCard> QXSkillTreeLine::GetCard(int index) const {
    return index >= 0 && index < std::ssize(_cards) ? _cards[index] : nullptr;
}

float QXSkillTreeLine::GetFillAmount(int index) const {
    // The y is measured from the top edge and falls below 0, so -300 in a column 1000 high gives
    // 0.7.
    return GetElement(index).AnchoredPosition().y / _rect->Size().y + 1.f;
}

int QXSkillTreeLine::GetCardLevel(const QXSkillTreeCard& card) const {
    return 1 + int(std::ranges::count_if(_cards, [&card](const Ref<QXSkillTreeCard>& other) {
               return other->LineElementIndex() < card.LineElementIndex() &&
                      other->TalentData().TalentType == card.TalentData().TalentType;
           }));
}

std::optional<int> QXSkillTreeLine::GetHighestPurchasableElement() const {
    const Ref<QXSkillTreeCard> card = PurchasableCard();
    return card ? std::optional(card->LineElementIndex()) : std::nullopt;
}

Ref<QXSkillTreeCard> QXSkillTreeLine::PurchasableCard() const {
    for (const Ref<QXSkillTreeCard>& card : _cards)
        if (card->State() == CardState::Unlocked && card->PurchaseAvailable())
            return card;
    return nullptr;
}

} // namespace Kitbag
