/*
 * Turns the running battle into a JSON snapshot in Prefs and rebuilds it from there. Save captures
 * the grid, pieces, currencies and counters; Load reads them back, compares them with the chosen
 * world and either restores or drops them. A second Prefs key tallies diamonds spent since the
 * last save: Save and DeleteSavedRun clear it, and RefundSpendingBeyondSave pays it back. The
 * popup methods also switch the bag's input off and on.
 */
#include "games/kitbag/run/QXSaveManager.h"

#include "engine/ui/Button.h"
#include "framework/prefs/Prefs.h"
#include "games/kitbag/bag/QXBottomBoard.h"
#include "games/kitbag/bag/QXBuyButton.h"
#include "games/kitbag/bag/QXGridManager.h"
#include "games/kitbag/bag/QXInputManager.h"
#include "games/kitbag/bag/QXItemBackpack.h"
#include "games/kitbag/bag/QXPowerPanel.h"
#include "games/kitbag/bag/QXUniqueItemButton.h"
#include "games/kitbag/bag/QXUniqueItemManager.h"
#include "games/kitbag/castle/QXCastle.h"
#include "games/kitbag/config/QXWaveConfig.h"
#include "games/kitbag/economy/QXCurrencyManager.h"
#include "games/kitbag/economy/QXCurrencyUI.h"
#include "games/kitbag/run/PopupMotion.h"
#include "games/kitbag/run/QXGameManager.h"
#include "games/kitbag/run/QXProgressBar.h"
#include "games/kitbag/run/QXReviveManager.h"
#include "games/kitbag/run/QXSaveData.h"
#include "games/kitbag/tutorial/QXFTUEManager.h"

namespace Kitbag {
namespace {

constexpr std::string_view SaveKey = "SaveData";
constexpr std::string_view SpendingKey = "DiamondsSpentSinceSave";
constexpr float BannerSlideSeconds = 0.5f;
constexpr float BannerHoldSeconds = 2.f;

QXGameManager& Game() {
    return *QXGameManager::Instance();
}

// The piece must be placed, since its pivot cell is read. Offsets are split into two parallel
// lists: (1, 0) and (0, 1) become X 1, 0 and Y 0, 1, which Footprint pairs up again.
QXPlaceableData DataOf(const IPlaceable& piece) {
    QXPlaceableData data{
        .Name = piece.Name(), .PivotCellData = piece.PlacedPivotCell()->Data(), .Level = piece.Level()};
    for (const Vec2i offset : piece.SizeOffsets()) {
        data.SizeOffsetXs.push_back(offset.x);
        data.SizeOffsetYs.push_back(offset.y);
    }
    return data;
}

std::vector<QXPlaceableData> PiecesOn(const QXGrid& grid) {
    std::vector<QXPlaceableData> pieces;
    for (const Ref<IPlaceable>& piece : PlaceablesOn(grid.Cells))
        pieces.push_back(DataOf(*piece));
    return pieces;
}

QXSaveData CaptureRun() {
    const QXGrid& grid = *Game().GridManager->Grid;
    return {.Gold = QXCurrencyManager::Gold(),
            .Diamond = QXCurrencyManager::Diamond(),
            .CurrentWorldIndex = QXGameManager::CurrentWorldIndex(),
            .CurrentWaveIndex = QXGameManager::CurrentWaveIndex(),
            .GridData = grid.Data.Copy(),
            .Placeables = PiecesOn(grid),
            .PlayerCastleHP = QXCastle::OfBattle()->CurrentHealth(),
            .BuyCount = Game().BottomBoard->BuyCount,
            .FreeSummonsUsed = QXBuyButton::FreeSummonsUsed,
            .FreeRevivesUsed = QXReviveManager::FreeRevivesUsed,
            .RVRevivesUsed = QXReviveManager::RVRevivesUsed,
            .UniqueItemBoughtInLevel = Game().UniqueItemManager->UniqueItemBoughtInLevel};
}

// A world of 10 waves accepts saved indices up to 9; negative ones were already refused on
// reading.
bool FitsChosenWorld(const QXSaveData& data) {
    const QXWaveConfig& world = QXGameManager::CurrentWaveConfig();
    return data.CurrentWorldIndex == world.StaticIndex && data.CurrentWaveIndex < int(world.Waves.size());
}

void PlacePiece(QXGrid& grid, const QXPlaceableData& data) {
    IPlaceable& piece = Game().BottomBoard->TemplateOf(data.Name).GetEmptyCopy();
    // The level is rebuilt by repeated upgrades: a saved 2 means two calls on the fresh copy, 0
    // means none.
    for (int level = 0; level < data.Level; ++level)
        piece.LevelUp();
    for (const Vec2i place : data.Footprint())
        if (const Ref<QXCell> cell = grid.GetCell(place.x, place.y))
            cell->Occupy(piece);
    // No null test here, unlike above: CheckPieces requires the pivot to lie on the grid, and
    // CheckGrid requires a cell at each of its places.
    grid.GetCell(data.PivotCellData.CoordX, data.PivotCellData.CoordY)->GetPlaceableVisual(piece);
    piece.GetObject().SetLocalPosition(Vec3(0.f));
}

/// Answers whether any weapon touches a hero.
bool ShowOutlines(const QXGrid& grid) {
    bool canFight = false;
    for (QXItemBackpack* weapon : grid.Object().GetAllInChildren<QXItemBackpack>()) {
        const bool isTouching = weapon->IsTouchingHero();
        weapon->SetGreenOutlineActive(isTouching);
        weapon->SetRedOutlineActive(!isTouching);
        // There is no early exit on the first match, because the remaining weapons still need
        // their outlines set.
        canFight |= isTouching;
    }
    return canFight;
}

// Puts back what was used, not what is allowed: FreeSummons and FreeRevivesCap come from
// GrantFreeSummonsAndRevives.
void RestoreCounters(const QXSaveData& data) {
    Game().BottomBoard->BuyCount = data.BuyCount;
    QXBuyButton::FreeSummonsUsed = data.FreeSummonsUsed;
    QXReviveManager::FreeRevivesUsed = data.FreeRevivesUsed;
    QXReviveManager::RVRevivesUsed = data.RVRevivesUsed;
    Game().UniqueItemManager->UniqueItemBoughtInLevel = data.UniqueItemBoughtInLevel;
    Game()._uniqueItemButton->Refresh();
}

} // namespace

// An empty text gives nothing without a warning; a RecordError is logged and gives nothing as
// well. The stored text stays in place, and deleting it is left to the caller, as in Load.
std::optional<QXSaveData> QXSaveManager::ReadSavedRun() {
    const std::string text = Prefs::GetString(SaveKey);
    try {
        if (!text.empty())
            return FromJson<QXSaveData>(text, SaveKey);
    } catch (const RecordError& error) {
        Log::Warning("The saved run cannot be read: {}", error.what());
    }
    return std::nullopt;
}

void QXSaveManager::DeleteSavedRun() {
    Prefs::DeleteKey(SaveKey);
    Prefs::DeleteKey(SpendingKey);
}

void QXSaveManager::NoteSpendingBeyondSave(int diamonds) {
    // A negative stored tally counts as 0. The sum is made in double, where adding two ints cannot
    // overflow: 30 stored plus 20 gives 50.
    Prefs::SetInt(SpendingKey, TruncateToInt(double(std::max(Prefs::GetInt(SpendingKey), 0)) + diamonds));
}

void QXSaveManager::RefundSpendingBeyondSave() {
    const int diamonds = Prefs::GetInt(SpendingKey);
    // The key goes before the diamonds are credited, so a second call finds no tally to pay again.
    Prefs::DeleteKey(SpendingKey);
    if (diamonds <= 0)
        return;
    Log::Info("Refunding {} diamonds paid for a bag that was never saved.", diamonds);
    QXCurrencyManager::AddCurrency(QXCurrencyType::Diamond, diamonds, {}, QXCurrencyType::None,
                                   QXCurrencyPlacement::ItemRefund, "item_refund");
}

void QXSaveManager::Save(bool showText) {
    Prefs::SetString(SaveKey, ToJson(CaptureRun()));
    // The new snapshot includes the pieces those diamonds paid for, so nothing is owed any more.
    Prefs::DeleteKey(SpendingKey);
    if (showText && _gameSavedText)
        ShowSavedText();
}

void QXSaveManager::ShowSavedText() {
    // An earlier slide is completed before restX is read; a position taken mid-slide would become
    // the new rest position and shift the banner.
    _gameSavedTextTween.Complete();
    const float restX = _gameSavedText->AnchoredPosition().x;
    const float shownX = restX + _gameSavedText->Size().x;
    _gameSavedTextTween = Sequence(this)
                              .Append(AnchoredMoveXTo(_gameSavedText, shownX, BannerSlideSeconds).With(Ease::OutBack))
                              .Wait(BannerHoldSeconds)
                              .Append(AnchoredMoveXTo(_gameSavedText, restX, BannerSlideSeconds).With(Ease::Linear));
}

bool QXSaveManager::Load() {
    // Cleared before the outcome is known, so the request is used up even when the load fails.
    _loadIssued = false;
    const std::optional<QXSaveData> data = ReadSavedRun();
    if (data && FitsChosenWorld(*data)) {
        Restore(*data);
        return true;
    }
    Log::Warning("The saved run cannot be resumed in this world; it is dropped and the run starts afresh.");
    DeleteSavedRun();
    return false;
}

/// Diamonds stay as they are: the player may have bought some since the save.
void QXSaveManager::Restore(const QXSaveData& data) {
    QXCurrencyManager::SetGold(data.Gold);
    QXCurrencyUI::GoldCurrencyUI->UpdateTextInstant(false);
    RestoreBag(data);
    QXGameManager::SetCurrentWorldIndex(data.CurrentWorldIndex);
    QXGameManager::SetCurrentWaveIndex(data.CurrentWaveIndex);
    QXCastle::OfBattle()->SetCurrentHealth(data.PlayerCastleHP);
    Game().ProgressBar->RefreshWaveText(false);
    RestoreCounters(data);
}

void QXSaveManager::RestoreBag(const QXSaveData& data) const {
    QXGameManager& game = Game();
    game.GridManager->ClearGrid();
    QXGrid& grid = _gridTemplate.InstantiateUnder(game.GridScalePivot);
    game.GridManager->Grid = grid;
    // The new grid needs its cells from Init before PlacePiece can look them up.
    grid.Init(data.GridData);
    for (const QXPlaceableData& piece : data.Placeables)
        PlacePiece(grid, piece);
    game.PowerPanel->RefreshAmounts();
    // The start button works only if at least one weapon touches a hero.
    game.StartButton->SetInteractable(ShowOutlines(grid));
}

// Does nothing while FTUEActive is set; input then stays as it was, since no popup would be there
// to enable it again.
void QXSaveManager::OpenLoadPopup() {
    if (QXFTUEManager::FTUEActive)
        return;
    QXInputManager::Disabled = true;
    _loadPopupContent->SetActive(true);
    GrowIn(_loadPopupContent);
    _loadPopupBG->SetActive(true);
}

void QXSaveManager::CloseLoadPopup() {
    QXInputManager::Disabled = false;
    // IsLoadPopupOpen reads this object, so the popup counts as closed before ClosePopup deals
    // with the content.
    _loadPopupBG->SetActive(false);
    ClosePopup(_loadPopupContent);
}

} // namespace Kitbag
