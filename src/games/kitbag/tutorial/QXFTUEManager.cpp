/*
 * Runs the scripted first battle as one chain of coroutines, from the how-to-play panel through
 * packing, starting, summoning, merging and growing the grid to a farewell. A lesson typically
 * raises a static phase flag, unlocks just the control it needs, shows a hand and waits until the
 * flag is lowered from outside. Piece lessons use a world-space hand with a line that OnFrame
 * redraws, while button lessons use a hand on the canvas. The order matters, because later lessons
 * build on where earlier ones had the pieces placed.
 */
#include "games/kitbag/tutorial/QXFTUEManager.h"

#include "engine/render/LineRenderer.h"
#include "engine/ui/Button.h"
#include "framework/feedback/ButtonGlowEffect.h"
#include "framework/feedback/RQFTUEHand.h"
#include "framework/utils/DruneMath.h"
#include "games/kitbag/bag/QXBottomBoard.h"
#include "games/kitbag/bag/QXBuyButton.h"
#include "games/kitbag/bag/QXGridManager.h"
#include "games/kitbag/bag/QXInputManager.h"
#include "games/kitbag/bag/QXUniqueItemButton.h"
#include "games/kitbag/bag/QXUniqueItemManager.h"
#include "games/kitbag/language/QXDynamicTranslator.h"
#include "games/kitbag/run/PopupMotion.h"
#include "games/kitbag/run/QXGameManager.h"

namespace Kitbag {
namespace {

constexpr float ReadingSeconds = 1.5f;
constexpr float PauseSeconds = 1.f;
constexpr float SummonDelay = 2.f;
constexpr float FarewellSeconds = 4.5f;
constexpr float SlideSeconds = 2.f;
constexpr float PulseScale = 1.2f;
constexpr float PulseSeconds = 1.f;
constexpr float TileTextLift = 57.f;

constexpr float HighlightLift = 0.3f;
constexpr float LineDepth = -4.f;
// Compared with a squared length, so a line counts as long from about 18.7 units, the root of 350.
constexpr float LongLineSqrLength = 350.f;
constexpr float ShortLineTextureScale = 0.5f;

// Pivots of the target places. The lying knife first covers (2,4) and (3,4), the upright soldier
// (1,2) and (1,3); the knife then moves to (2,2) and (3,2), which touches the soldier at (1,2).
constexpr Vec2i FirstKnifeCell{2, 4};
constexpr Vec2i SoldierCell{1, 2};
constexpr Vec2i ArmedKnifeCell{2, 2};
constexpr Vec2i TileCell{1, 1};

QXGameManager& Game() {
    return *QXGameManager::Instance();
}

Vec3 PositionOf(Vec2i cell) {
    return QXGridManager::BattleGrid().GetCell(cell.x, cell.y)->Object().Position();
}

// The second cell lies one step along x for a lying piece and one along y for an upright one, so
// pivot (2,4) lying gives the point midway between (2,4) and (3,4).
Vec3 MiddleOfPair(Vec2i pivot, bool isLying) {
    return (PositionOf(pivot) + PositionOf(pivot + (isLying ? Vec2i(1, 0) : Vec2i(0, 1)))) / 2.f;
}

// Searches only the bottom board's slots, not the battle grid, and returns null when no occupied
// slot holds that name.
Ref<SceneObject> FindOnBoard(QXPlaceableName name) {
    for (const auto& slot : Game().BottomBoard->PlaceableSpawnPoints())
        if (slot->IsOccupied() && slot->Placeable->Name() == name)
            return slot->Placeable->GetObject();
    return {};
}

void AllowSummons(bool allowed) {
    Game()._buyButton->_button->SetInteractable(allowed);
    Game()._buyButton->UpdateVisuals(allowed);
}

// The wait keeps the pointer across frames, so the flag must outlive it; the phase flags do, being
// static.
Wait Cleared(const bool* phase) {
    return Until([phase] { return !*phase; });
}

Vec3 OnLine(Vec3 point) {
    return {point.x, point.y, LineDepth};
}

// Drops the leading character and whatever follows the six colour digits: "#12345678" becomes
// "123456".
std::string RgbDigits(Color color) {
    return color.ToHex().substr(1, 6);
}

} // namespace

// Disabling the tutorial also saves it as completed, so OnStart then starts no lessons.
void QXFTUEManager::OnWake() {
    if (DisableFTUE || Completed())
        SetCompleted(true);
    else
        FTUEActive = true;
}

void QXFTUEManager::OnStart() {
    if (!Completed())
        StartRoutine(Teach());
}

void QXFTUEManager::OnFrame() {
    if (!FTUEActive || !_lineActive)
        return;
    // Point 0 stays where ActivateLine put it; only the end follows the moving hand.
    Line->SetPosition(1, OnLine(_hand->Position()));
    const float sqrLength = SqrLength(Line->GetPosition(1) - Line->GetPosition(0));
    // The texture scale grows with the squared length: 0 gives 0.5, 175 gives 0.75 and 350 gives
    // 1.
    Line->TextureScale = DruneMath::Remap(sqrLength, 0.f, LongLineSqrLength, ShortLineTextureScale, 1.f);
}

Routine QXFTUEManager::Teach() {
    LockControls();
    co_await ShowHowToPlay();
    co_await TeachPacking();
    co_await TeachStarting();
    co_await TeachSummoning();
    co_await TeachMerging();
    co_await TeachGrowing();
    co_await SayFarewell();
}

void QXFTUEManager::LockControls() {
    // A tutorial that was left half way still has a flag raised.
    for (bool* phase : {&Phase1, &Phase2, &Phase3, &Phase4, &Phase5, &Phase6, &Phase7, &Phase8, &Phase9, &Phase10,
                        &Phase11, &Phase12, &Phase13, &Phase14})
        *phase = false;
    // Stays locked until SayFarewell, whereas piece input and summons are unlocked lesson by
    // lesson.
    SettingsButton->SetInteractable(false);
    QXInputManager::Disabled = true;
    AllowSummons(false);
}

Routine QXFTUEManager::ShowHowToPlay() {
    HowToPlayPanel->SetActive(true);
    // The button stays inert for ReadingSeconds, so that the panel cannot be clicked away unread.
    HowToPlayContinueButton->SetInteractable(false);
    HowToPlayContinueButton->OnClick.Subscribe(this, [this] { _continueClicked = true; });
    const Tween pulse = ScaleTo(HowToPlayContinueText, PulseScale, PulseSeconds).Forever(Loop::BackAndForth);
    co_await Seconds(ReadingSeconds);

    HowToPlayContinueButton->SetInteractable(true);
    const Wait click = Until([this] { return _continueClicked; });
    co_await click;

    HowToPlayContinueButton->SetInteractable(false);
    pulse.Kill();
    ClosePopup(HowToPlayPanel);
    co_await Seconds(PauseSeconds);
}

/// The knife first goes where it touches no hero, so that the player sees what moving it beside one does.
Routine QXFTUEManager::TeachPacking() {
    // Looked up once and kept for the third move, since by then the knife is on the grid, where
    // FindOnBoard does not look.
    const Ref<SceneObject> knife = FindOnBoard(QXPlaceableName::Knife);
    co_await TeachMove(knife, {&Phase1, FirstKnifeCell, true, _orange, "InGame.FTUE_1"});
    const Ref<SceneObject> soldier = FindOnBoard(QXPlaceableName::Soldier);
    co_await TeachMove(soldier, {&Phase2, SoldierCell, false, _lightBlue, "InGame.FTUE_2"});
    co_await TeachMove(knife, {&Phase3, ArmedKnifeCell, true, _green, "InGame.FTUE_3"});
}

// Piece input is open only from here until the flag falls, so nothing can be dragged between two
// moves. The piece must not be null, since ShowHint uses it unchecked.
Routine QXFTUEManager::TeachMove(Ref<SceneObject> piece, Move move) {
    *move.phase = true;
    QXInputManager::Disabled = false;
    const Vec3 target = MiddleOfPair(move.pivot, move.isLying);
    // Picks the blue two-cell highlight, which stands upright by default and is turned for a lying
    // piece.
    EnableHighlight(false, false, move.isLying, target);
    ShowHint(piece, target, move.color, move.key);
    co_await Cleared(move.phase);

    ClearHint();
    QXInputManager::Disabled = true;
    co_await Seconds(PauseSeconds);
}

Routine QXFTUEManager::TeachStarting() {
    Game().StartButton->SetInteractable(true);
    BattleButtonGlow->StartGlowing();
    co_await PointAtButton(BattleButton, &Phase4);

    BattleButtonGlow->StopGlowing();
    Game().StartButton->SetInteractable(false);
    co_await Seconds(SummonDelay);
}

/// This begins during the wave; the hand appears with its button, once the wave is over.
Routine QXFTUEManager::TeachSummoning() {
    AllowSummons(true);
    Game()._buyButton->SummonMethod = QXSummonMethod::Gold;
    co_await PointAtButton(SummonButton, &Phase5);
    // Locked again as soon as the flag falls, which limits the player to the summon being taught.
    AllowSummons(false);
}

Routine QXFTUEManager::TeachMerging() {
    Phase6 = true;
    co_await Seconds(PauseSeconds);

    QXInputManager::Disabled = false;
    // This is a second knife, found on the bottom board; its target is the place where the first
    // one was put in TeachPacking.
    ShowHint(FindOnBoard(QXPlaceableName::Knife), MiddleOfPair(ArmedKnifeCell, true), _darkPink, "InGame.FTUE_4");
    co_await Cleared(&Phase6);
    // No highlight was shown, so only the hand and line go; the text stays until the next ShowText
    // replaces it.
    RemoveHand();
}

Routine QXFTUEManager::TeachGrowing() {
    Phase12 = true;
    // TeachMerging left piece input on, so the player can act during this pause.
    co_await Seconds(PauseSeconds);

    QXInputManager::Disabled = false;
    const Ref<SceneObject> tile = FindOnBoard(QXPlaceableName::Cell);
    // A quick player has laid it already.
    if (!tile)
        co_return;
    EnableHighlight(true, true, false, PositionOf(TileCell));
    MoveTextUp(TileTextLift);
    ShowHint(tile, PositionOf(TileCell), _green, "InGame.FTUE_5");
    co_await Cleared(&Phase12);

    ClearHint();
    // Undoes the lift after ClearHint has hidden the text, so the jump is not seen and the
    // farewell appears at the usual height.
    MoveTextUp(-TileTextLift);
}

Routine QXFTUEManager::SayFarewell() {
    QXInputManager::Disabled = false;
    ShowText(_green, "InGame.FTUE_End");
    Game().StartButton->SetInteractable(true);
    co_await Seconds(FarewellSeconds);

    ClosePopup(InfoText);
    SettingsButton->SetInteractable(true);
    FTUEActive = false;
    SetCompleted(true);
    // Last, since both buttons stay locked for as long as the tutorial counts as running.
    Game().UniqueItemManager->UniqueItemButton->Refresh();
    Game()._buyButton->Refresh();
}

Routine QXFTUEManager::PointAtButton(Ref<RectTransform> button, bool* phase) {
    *phase = true;
    const Ref<RQFTUEHand> hand = HandTemplate.InstantiateUnder(GameCanvas);
    hand->Init(button);
    co_await Cleared(phase);
    hand->Kill();
}

// Needs a piece that has an IPlaceable. The hand starts at the piece's visual centre, not its
// pivot, and must exist before ActivateLine, which reads its position.
void QXFTUEManager::ShowHint(Ref<SceneObject> piece, Vec3 target, Color color, const char* key) {
    const Vec3 origin = piece->Position() + piece->Get<IPlaceable>()->GetVisualCenter();
    _hand = WorldHandTemplate.InstantiateAt(origin);
    _handTween = MoveTo(_hand, target, SlideSeconds).Forever().RealTime().OwnedBy(this);
    ActivateLine(origin);
    ShowText(color, key);
}

void QXFTUEManager::ShowText(Color color, const char* key) {
    InfoText->SetActive(true);
    GrowIn(InfoText).RealTime();
    // The colour reaches the text as hex digits, filled in as a format value; values and key are
    // both set before Translate runs.
    InfoTextTranslator->SetFormatValues({RgbDigits(color)});
    InfoTextTranslator->key = key;
    InfoTextTranslator->Translate();
}

void QXFTUEManager::MoveTextUp(float distance) {
    InfoText->SetAnchoredPosition(InfoText->AnchoredPosition() + Vec2(0.f, distance));
}

// The tween and the line both use _hand, so they are stopped before it is destroyed.
void QXFTUEManager::RemoveHand() {
    _handTween.Kill();
    DeactivateLine();
    Destroy(_hand);
}

void QXFTUEManager::ClearHint() {
    DisableHighlight();
    RemoveHand();
    InfoText->SetActive(false);
}

// Only the latest highlight is remembered, so call DisableHighlight before enabling a different
// one, or the earlier one stays visible.
void QXFTUEManager::EnableHighlight(bool isWhite, bool isSingle, bool rotate, Vec3 position) {
    if (isWhite)
        _currentHighlight = isSingle ? _whiteHighlight1 : _whiteHighlight2;
    else
        _currentHighlight = isSingle ? _blueHighlight1 : _blueHighlight2;
    _currentHighlight->SetPosition(position - Forward * HighlightLift);
    _currentHighlight->SetRotation(rotate ? RotationZ(90.f) : NoRotation);
    _currentHighlight->SetActive(true);
}

void QXFTUEManager::DisableHighlight() {
    // Null until a first highlight has been enabled.
    if (_currentHighlight)
        _currentHighlight->SetActive(false);
}

void QXFTUEManager::ActivateLine(Vec3 origin) {
    Line->SetEnabled(true);
    Line->SetPositions(OnLine(origin), OnLine(_hand->Position()));
    // Raised last, once both points are set, because OnFrame starts moving the end point from then
    // on.
    _lineActive = true;
}

void QXFTUEManager::DeactivateLine() {
    _lineActive = false;
    Line->SetEnabled(false);
}

} // namespace Kitbag
