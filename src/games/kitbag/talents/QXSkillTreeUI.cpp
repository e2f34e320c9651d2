/*
 * Builds the talent tree from its config, sells its cards and saves what was bought. Setup() loads
 * the purchase counts, adds columns, cards and locks, and leaves the rest to a routine that waits
 * for the layout. The saved state is one count per column, since a column is bought from the
 * bottom up; locks, card states and bars are derived from these counts in UpdateLines(). A click
 * pays, raises the talent's level, adds to its column's count, saves and then refreshes the tree.
 */
#include "games/kitbag/talents/QXSkillTreeUI.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/ScrollView.h"
#include "framework/prefs/Prefs.h"
#include "games/kitbag/config/QXTalentConfig.h"
#include "games/kitbag/economy/QXCurrencyManager.h"
#include "games/kitbag/economy/QXCurrencyUI.h"
#include "games/kitbag/menu/QXMainMenu.h"
#include "games/kitbag/menu/QXWorldSelectorUI.h"
#include "games/kitbag/talents/QXSkillTreeCard.h"
#include "games/kitbag/talents/QXSkillTreeLine.h"
#include "games/kitbag/talents/QXSkillTreeLock.h"

#include <numeric>

namespace Kitbag {
namespace {

constexpr const char* PurchasesKey = "skill-tree-purchases";
/// The locks are centred on this column.
constexpr int LockColumn = 1;
constexpr float ScrollSeconds = 1.f;
constexpr float ShadeSeconds = 1.f;

std::vector<int> ReadPurchases() {
    const std::string stored = Prefs::GetString(PurchasesKey);
    try {
        return stored.empty() ? std::vector<int>() : FromJson<std::vector<int>>(stored, PurchasesKey);
    } catch (const RecordError& error) {
        Log::Warning("The talent purchases are unreadable and count as none: {}", error.what());
        return {};
    }
}

void PayFor(const QXSkillTreeCard& card) {
    QXCurrencyManager::AddCurrency(
        QXCurrencyType::Token, -card.Price(), ToText(QXWorldSelectorUI::LatestWorldUnlocked()), QXCurrencyType::None,
        QXCurrencyPlacement::SkillTreeUpgrade, Format("{0}_{1}", card.TalentData().TalentType, card.TalentLevel()));
    QXCurrencyUI::TokenCurrencyUI->UpdateTextInstant(false);
}

} // namespace

int QXSkillTreeUI::PurchasedSkillCount() {
    return std::accumulate(_linePurchaseCounts.begin(), _linePurchaseCounts.end(), 0);
}

void QXSkillTreeUI::Setup() {
    _lockIndices.clear();
    _lines.clear();
    _lockers.clear();
    LoadData();
    for (int column = 0; column < _config->ColumnCount(); ++column)
        AddLine(column);
    SizeContent();
    AddLockers();
    StartRoutine(FinishAfterLayout());
}

void QXSkillTreeUI::AddLine(int column) {
    QXSkillTreeLine& line = _lineTemplate.InstantiateUnder(_scrollViewContentParent);
    line.Object().SetName(Format("Column{0}", column));
    _lines.push_back(line);
    line.Setup(_cardSpacing);
    // Lock rows and gaps take a spacer as high as a card, which keeps the rows level across the
    // columns. The lock test comes first because a lock row has no entries to index.
    for (const QXSkillTreeConfig::SkillTreeLine& row : _config->Skills)
        if (row.IsLock() || row.line[column].empty)
            line.AddSpacer(CardHeight());
        else
            AddCard(line, row.line[column]);
}

void QXSkillTreeUI::AddCard(QXSkillTreeLine& line, const QXSkillTreeConfig::SkillTreeEntry& entry) {
    QXSkillTreeCard& card = _cardTemplate.InstantiateUnder(line);
    // The level 1 is provisional; line.AddCard() replaces it once the card has its row, and only
    // then is the name built.
    card.Setup(line, entry, 1);
    line.AddCard(card);
    card.Object().SetName(Format("{0}_{1}", entry.type, card.TalentLevel()));
    card.Clicked.Subscribe(this, &QXSkillTreeUI::OnCardClicked);
}

void QXSkillTreeUI::SizeContent() {
    const int rows = _config->RowCount();
    // Ten cards of 100 with a spacing of 20 and an offset of 50 need 1000 + 100 + 180 = 1280.
    const float height = CardHeight() * float(rows) + float(2 * _initialOffset + _cardSpacing * (rows - 1));
    Log::Info("Scroll height set to: {}", ToText(height));
    _scrollViewContentParent->SetSize({_scrollViewContentParent->Size().x, height});
    _contentLayout->SetPadding({.Top = float(_initialOffset), .Bottom = float(_initialOffset)});
}

void QXSkillTreeUI::AddLockers() {
    for (int row = 0; row < _config->RowCount(); ++row) {
        if (!_config->Skills[row].IsLock())
            continue;
        // The spacer in the lock row lends the lock its place until FinishAfterLayout() moves it
        // to the content.
        QXSkillTreeLock& locker = _lockerTemplate.InstantiateUnder(_lines[LockColumn]->GetElement(row));
        locker.Setup(_config->LockLevels[_lockers.size()]);
        _lockers.push_back(locker);
        _lockIndices.push_back(row);
    }
}

Routine QXSkillTreeUI::FinishAfterLayout() {
    // Bars and locks depend on positions that the layout sets, so the steps below must not run
    // earlier.
    co_await EndOfFrame();
    for (const Ref<QXSkillTreeLock>& locker : _lockers)
        locker->Object().SetParent(_scrollViewContentParent);
    UpdateLines(false);
    const int row = HighestPurchasableRow();
    ScrollToElement(row);
    Log::Info("Scroll to bottom to element {}", row);
    _notificationBubble->SetActive(CanAffordCard());
    QXCurrencyManager::OnUpgradeTokenChanged.Subscribe(this, &QXSkillTreeUI::OnUpgradeTokenChanged);
}

void QXSkillTreeUI::UpdateLines(bool animate) {
    const int total = PurchasedSkillCount();
    const std::vector<int>& levels = _config->LockLevels;
    // The first lock whose level is above the total: with levels 3 and 8 and 5 purchases that is
    // lock 1, and with 8 purchases it is 2, past the end.
    const int nextLock =
        int(std::ranges::find_if(levels, [total](int level) { return total < level; }) - levels.begin());
    UpdateLockers(nextLock, total);

    const bool isAllOpen = nextLock == std::ssize(_lockIndices);
    // Rows open up to the closed lock's own row, which holds no cards, or to the top row.
    const int limit = isAllOpen ? _config->RowCount() - 1 : _lockIndices[nextLock];
    for (std::size_t column = 0; column < _lines.size(); ++column)
        _lines[column]->UnlockUntilIndex(limit, _linePurchaseCounts[column], animate);
    _bgFillTween.Kill();
    // The fill is the share of the content above the closed lock: a lock at 300 of 1000 gives 0.7.
    _bgFillTween =
        FillTo(_backgroundFill, isAllOpen ? 0.f : 1.f - GetElementPosY(limit) / ContentHeight(), ShadeSeconds);
}

void QXSkillTreeUI::UpdateLockers(int nextLock, int total) {
    for (int index = 0; index < std::ssize(_lockers); ++index) {
        // While the first lock is closed none is toggled, and they keep the look they have.
        if (nextLock > 0)
            _lockers[index]->ToggleLock(index >= nextLock);
        _lockers[index]->UpdateRemaining(total);
    }
}

void QXSkillTreeUI::OnCardClicked(QXSkillTreeCard& card) {
    if (QXCurrencyManager::UpgradeToken() < card.Price())
        return;
    PayFor(card);
    // The level is set before UpdateLines(), because the cards take their effect text from the
    // talent data.
    card.TalentData().SetLevel(card.TalentLevel());
    card.TalentData().SetUnlocked(true);
    ++_linePurchaseCounts[std::size_t(std::ranges::find(_lines, card.ParentLine()) - _lines.begin())];
    SaveData();
    UpdateLines(true);
    SkillPurchased.Raise();
    ScrollToElement(card.LineElementIndex());
}

void QXSkillTreeUI::LoadData() {
    _linePurchaseCounts = ReadPurchases();
    // Missing columns start at 0; extra stored ones are kept.
    _linePurchaseCounts.resize(std::max(_linePurchaseCounts.size(), std::size_t(_config->ColumnCount())));
    // exchange() hands back the old count while storing the clamped one, so a warning is logged
    // only when they differ. In a tree of 10 rows, 15 becomes 10.
    for (int& count : _linePurchaseCounts)
        if (const int stored = std::exchange(count, std::clamp(count, 0, _config->RowCount())); stored != count)
            Log::Warning("A column of the talent tree cannot have {} purchases; it counts as {}.", stored, count);
}

void QXSkillTreeUI::SaveData() {
    const std::string json = ToJson(_linePurchaseCounts);
    Log::Info("Saved skill tree: {}", json);
    Prefs::SetString(PurchasesKey, json);
}

void QXSkillTreeUI::OnUpgradeTokenChanged() {
    if (QXMainMenu::Instance->ActiveContent != QXMainMenu::Instance->TalentsContent)
        _notificationBubble->SetActive(CanAffordCard());
}

bool QXSkillTreeUI::CanAffordCard() const {
    return std::ranges::any_of(_lines, [](const Ref<QXSkillTreeLine>& line) {
        const Ref<QXSkillTreeCard> card = line->PurchasableCard();
        return card && card->Price() <= QXCurrencyManager::UpgradeToken();
    });
}

// A column with nothing to buy counts as row 0, so a tree without any buyable card scrolls to the
// bottom.
int QXSkillTreeUI::HighestPurchasableRow() const {
    int row = 0;
    for (const Ref<QXSkillTreeLine>& line : _lines)
        row = std::max(row, line->GetHighestPurchasableElement().value_or(0));
    return row;
}

Ref<QXSkillTreeLine> QXSkillTreeUI::GetLine(int index) const {
    return index >= 0 && index < std::ssize(_lines) ? _lines[index] : nullptr;
}

void QXSkillTreeUI::ScrollToElement(int index) {
    const float viewHeight = _viewPortRect->Size().y;
    // At least 1, so content as high as the view does not divide by zero. With content of 1000, a
    // view of 400 and a row at 500, the position is (500 - 200) / 600 = 0.5.
    const float range = std::max(ContentHeight() - viewHeight, 1.f);
    // The rows near either end cannot be centred; past the end the view would only spring back.
    const float position = std::clamp((GetElementPosY(index) - viewHeight / 2.f) / range, 0.f, 1.f);
    _scrollTween.Kill();
    _scrollTween = PropertyTo(
        _scrollView, [](const ScrollView& view) { return view.NormalizedPosition().y; },
        &ScrollView::SetVerticalNormalizedPosition, position, ScrollSeconds);
}

void QXSkillTreeUI::DebugScrollTo2() {
    _scrollView->SetVerticalNormalizedPosition(_debugScrollValue);
}

float QXSkillTreeUI::CardHeight() const {
    return _cardTemplate.Prototype().GetRect().Size().y;
}

// The centre of a row, measured from the bottom of the content: an offset of 50, cards of 100 and
// a spacing of 20 put row 2 at 50 + 240 + 50 = 340.
float QXSkillTreeUI::GetElementPosY(int row) const {
    return float(_initialOffset) + (CardHeight() + float(_cardSpacing)) * float(row) + CardHeight() / 2.f;
}

} // namespace Kitbag
