/*
 * Plays the match tutorial as one long routine. Play locks the tower buttons, halts the opponent
 * and the collectibles, then runs the lessons in order: the board, the roads, an attack, a gold
 * and a slow tower, and the power-ups. Lessons stop the clock, show a popup with arrows or hands,
 * and go on at a tap or when the tower lands; the steps of a lesson share the popup held in
 * _popup. The last lesson starts again what was halted and stores completion.
 */
#include "games/road_duel/tutorial/RQFTUEGame.h"

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/Clone.h"
#include "engine/store/Store.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "framework/feedback/RQFTUEHand.h"
#include "games/road_duel/collectibles/RQCollectibleBase.h"
#include "games/road_duel/collectibles/RQCollectibleManager.h"
#include "games/road_duel/gold/RQGoldManager.h"
#include "games/road_duel/grid/RQCell.h"
#include "games/road_duel/grid/RQGrid.h"
#include "games/road_duel/match/RQGameManager.h"
#include "games/road_duel/opponent/RQEnemyAIController.h"
#include "games/road_duel/towers/RQTowerPlacementButton.h"
#include "games/road_duel/tutorial/RQFTUEArrow.h"
#include "games/road_duel/tutorial/RQFTUEPopup.h"

#include <algorithm>
#include <array>

namespace RQ {
namespace {

constexpr float HandTravelSeconds = 2.f;
constexpr float HandScale = 0.8f;
constexpr float PowerUpHandScale = 0.6f;
constexpr Vec2 PowerUpHandOffset{50.f, -50.f};

/// The game's clock: the lessons and their pieces run on real time while it stands still.
void StopTime() {
    Time::SetScale(0.f);
}

void ResumeTime() {
    Time::SetScale(1.f);
}

void Dismiss(Ref<RQFTUEArrow> arrow) {
    if (arrow)
        arrow->Kill();
}

void Dismiss(Ref<RQFTUEHand> hand) {
    if (hand)
        hand->Kill();
}

} // namespace

bool RQFTUEGame::Completed() {
    return Store::GetInt(CompletedKey) == 1;
}

void RQFTUEGame::OnStart() {
    if (_disableFTUE) {
        // Skipping the tutorial also marks it as completed, so it stays skipped in later matches.
        Store::SetInt(CompletedKey, 1);
        return;
    }
    if (Completed())
        return;
    _mainCamera = Ref(Camera::Main());
    StartRoutine(Play());
}

Routine RQFTUEGame::Play() {
    // Each tower lesson opens its own button and locks it again; all of them open for good after
    // the power-ups.
    SetTowerButtons(false);
    co_await NextFrame();
    // TeachPowerUps starts this and the collectible manager again at its end.
    if (_enemyAIController)
        _enemyAIController->Dispose();
    if (_collectibleManager)
        _collectibleManager->Dispose();
    co_await Seconds(3.f);
    co_await StartRoutine(ExplainBoard());
    co_await Seconds(5.1f);
    // ExplainRoads returns with its popup up and the clock stopped, which is how TeachTower has to
    // find them.
    co_await StartRoutine(ExplainRoads());
    const std::vector<std::string> attackPages{
        "The attack towers are the best for this!",
        "They also grant a little gold for each attack, but they need to be in range.",
        "Let's place an attack tower near the enemy road."};
    co_await StartRoutine(TeachTower(RQTowerType::Attack, AttackTowerCoord, attackPages, 2, 0));
    co_await Seconds(5.f);
    StopTime();
    _popup = _popupTemplate.InstantiateUnder(_mainCanvas);
    _popup->Init("It seems we have enough gold for a gold tower.");
    // The empty first page keeps the text given to Init and still waits for a tap on it.
    const std::vector<std::string> goldPages{
        "", "Gold towers increase our passive income. They are the backbone of our economy!",
        "And we can place them in slots where the enemy wants to place their attack towers.",
        "Let's place a gold tower near our road."};
    co_await StartRoutine(TeachTower(RQTowerType::Gold, GoldTowerCoord, goldPages, 10, 0));
    co_await Seconds(5.f);
    StopTime();
    _popup = _popupTemplate.InstantiateUnder(_mainCanvas);
    _popup->Init("We need to slow down the enemy's items to survive longer.");
    const std::vector<std::string> slowPages{
        "", "Lucky for us, we have a slow tower!",
        "Slow towers reduce the speed of any enemy item nearby. Let's place one at a choke point."};
    // The 1 opens the slow button on the second page, not on the first as in the other lessons;
    // the 4 is the gold given.
    co_await StartRoutine(TeachTower(RQTowerType::Slow, SlowTowerCoord, slowPages, 4, 1));
    co_await StartRoutine(TeachPowerUps());
}

Routine RQFTUEGame::Page(std::string text) {
    if (!text.empty())
        _popup->Next(std::move(text));
    co_await StartRoutine(RQFTUEPopup::TapThrough(_popup));
}

Routine RQFTUEGame::ExplainBoard() {
    StopTime();
    _popup = _popupTemplate.InstantiateUnder(_mainCanvas);
    _popup->Init("This is how the battlefield looks.");
    co_await StartRoutine(RQFTUEPopup::TapThrough(_popup));
    const Ref<RQFTUEArrow> arrow(_arrowTemplate.InstantiateUnder(_mainCanvas));
    arrow->Init(_playerHealthText);
    // Init hung the arrow on the health text to find its place; it returns to the canvas so that
    // it does not stay a child of the text.
    arrow->Object().SetParent(_mainCanvas, true);
    // A copy of the bar over the popup's cover, so that it shows.
    const Ref<Transform> bar(&Clone(_topBar->Object(), _mainCanvas, ClonePlace::SameWorld));
    arrow->Object().SetParent(_mainCanvas, true);
    co_await StartRoutine(Page("This is the health bar."));
    co_await StartRoutine(Page("The battle keeps going until a hero's health reaches 0."));
    ResumeTime();
    DismissPopup();
    Dismiss(arrow);
    if (bar)
        Destroy(bar);
}

Routine RQFTUEGame::ExplainRoads() {
    StopTime();
    _popup = _popupTemplate.InstantiateUnder(_mainCanvas);
    _popup->Init("We need to ensure our hero collects items along our road to deal damage.");
    const Vec2 screen = _mainCanvas->Size();
    // Measured as shares of the canvas: at 1000 by 2000 the arrows stand at (-250, -460) and (0,
    // -460).
    const Vec2 at{-0.25f * screen.x, -0.23f * screen.y};
    std::vector<Ref<RQFTUEArrow>> arrows;
    const std::array<Vec2, 2> places{at, at + Vec2(0.25f * screen.x, 0.f)};
    for (const Vec2 place : places) {
        RQFTUEArrow& arrow = _arrowTemplate.InstantiateUnder(_mainCanvas);
        arrow.Rect->SetAnchoredPosition(place);
        arrow.Object().SetLocalRotation(glm::angleAxis(glm::radians(180.f), Forward));
        arrows.emplace_back(arrow);
    }
    co_await StartRoutine(RQFTUEPopup::TapThrough(_popup));
    for (const Ref<RQFTUEArrow>& arrow : arrows)
        Dismiss(arrow);
    co_await StartRoutine(Page("And we need to prevent the enemy hero from getting their items using our towers."));
}

/// The popup is up and time stands still. The first page is the popup's own when `pages` begins with "".
Routine RQFTUEGame::TeachTower(RQTowerType type, Vec2i slot, std::vector<std::string> pages, int gold,
                               std::size_t unlockAt) {
    // The gold and slow lessons pay before their first page, the attack lesson on its last one, so
    // the gold is there by the time the hand shows the way.
    if (type != RQTowerType::Attack)
        RQGoldManager::AddGold(RQTeam::Player, gold);
    // Every page but the last waits for a tap: of four gold pages the first three do. The button
    // opens only inside this loop, so unlockAt must be below the last page's index, and pages must
    // not be empty because back() is read.
    for (std::size_t i = 0; i + 1 < pages.size(); ++i) {
        if (i == unlockAt)
            ButtonOf(type)->SetInteractable(true);
        co_await StartRoutine(Page(pages[i]));
    }
    _popup->Next(pages.back());
    // The last page stays up until the tower is placed, so its cover goes to leave the board and
    // the button in view.
    _popup->Background->Object().SetActive(false);
    if (type == RQTowerType::Attack)
        RQGoldManager::AddGold(RQTeam::Player, gold);
    // The hand goes from the tower's button to the slot, over and over.
    RectTransform& path = AddHandPath(type, slot);
    const Ref<RQFTUEHand> hand(_handTemplate.InstantiateUnder(_mainCanvas));
    hand->Init(path);
    hand->Object().SetLocalScale(HandScale);
    const Ref<RQFTUEArrow> arrow(_arrowTemplate.InstantiateUnder(_mainCanvas));
    arrow->Object().SetPosition(Vec3(ScreenPointOf(slot), 0.f));
    arrow->Object().SetLocalRotation(glm::angleAxis(glm::radians(180.f), Forward));
    // Cleared before subscribing, so that a flag from earlier cannot end the wait at once.
    _ftueAttackTowerPlaced = _ftueGoldTowerPlaced = _ftueSlowTowerPlaced = false;
    RQCell::OnTowerPlaced.Subscribe(this, &RQFTUEGame::OnTowerPlaced);
    // A reference to the member that OnTowerPlaced sets; a copy would stay false and the wait
    // would never end.
    bool& placed = type == RQTowerType::Attack ? _ftueAttackTowerPlaced
                   : type == RQTowerType::Gold ? _ftueGoldTowerPlaced
                                               : _ftueSlowTowerPlaced;
    const auto isPlaced = [&placed] { return placed; };
    co_await Until(isPlaced);
    RQCell::OnTowerPlaced.Unsubscribe(this, &RQFTUEGame::OnTowerPlaced);
    // Locked again so that the player cannot start another tower before the next lesson.
    ButtonOf(type)->SetInteractable(false);
    Dismiss(hand);
    Destroy(path);
    DismissPopup();
    Dismiss(arrow);
    ResumeTime();
}

RectTransform& RQFTUEGame::AddHandPath(RQTowerType type, Vec2i slot) {
    // An overlay element's world position is its pixel.
    RectTransform& path = _mainCanvas->AddRect("HandPath");
    path.Place({0.f, 0.f}, Vec2(0.f));
    path.SetPosition(ButtonOf(type)->Object().Position());
    // Real time is needed because the lesson has stopped the clock; TeachTower destroys the rect
    // once the tower is placed.
    MoveTo(path, Vec3(ScreenPointOf(slot), 0.f), HandTravelSeconds).With(Ease::InOutSine).Forever().RealTime();
    return path;
}

// Drops a coin, a speed-up and a freeze at x 2, 3 and 4, and lets the player tap them only once
// the lesson opens. The lesson ends by the popup's taps, whether or not anything was collected.
Routine RQFTUEGame::TeachPowerUps() {
    const std::array<std::pair<int, int>, 3> drops{std::pair(RQCollectibleManager::CoinIndex, 2),
                                                   std::pair(RQCollectibleManager::SpeedUpIndex, 3),
                                                   std::pair(RQCollectibleManager::FreezeIndex, 4)};
    for (const auto& [kind, x] : drops) {
        RQCollectibleBase& powerUp = _collectibleManager->SpawnCollectible(kind, x, 5);
        powerUp.SetInteractable(false);
        _powerUps.emplace_back(powerUp);
    }
    co_await Seconds(10.f);
    // The clock stops for the lesson: a power-up still falling would hang in the sky, with its hand beside it.
    const auto landed = [this] {
        // A power-up that no longer exists counts as landed, or the wait could never end.
        return std::ranges::all_of(_powerUps, [](const Ref<RQCollectibleBase>& p) { return !p || p->HasLanded(); });
    };
    co_await Until(landed);
    StopTime();
    _popup = _popupTemplate.InstantiateUnder(_mainCanvas);
    _popup->Init("It seems we are blessed with some power-ups. Tap to collect them.");
    _popup->Background->Object().SetActive(false);
    std::vector<Ref<RQFTUEHand>> hands;
    for (const Ref<RQCollectibleBase>& powerUp : _powerUps) {
        if (!powerUp)
            continue;
        powerUp->SetInteractable(true);
        const Vec2 screen(_mainCamera->WorldToScreen(powerUp->Object().Position()));
        RectTransform& spot = _mainCanvas->AddRect("PowerUpHandSpot");
        spot.Place({0.f, 0.f}, Vec2(0.f));
        // The offset is in canvas units and the position in pixels: at a canvas scale of 2 it
        // moves the hand by (100, -100).
        spot.SetPosition(Vec3(screen + PowerUpHandOffset * CanvasScale(), 0.f));
        RQFTUEHand& hand = _handTemplate.InstantiateUnder(_mainCanvas);
        hand.Init(spot);
        hand.Object().SetLocalScale(PowerUpHandScale);
        hands.emplace_back(hand);
    }
    co_await StartRoutine(RQFTUEPopup::TapThrough(_popup));
    co_await StartRoutine(Page("The rest is up to you, Warrior. Defeat the enemy, for stronger ones await."));
    for (const Ref<RQFTUEHand>& hand : hands)
        if (hand) {
            // The spot is taken from the hand before Kill, while its parent can still be reached.
            Ref<Transform> spot(hand->Object().Parent());
            hand->Kill();
            Destroy(spot);
        }
    DismissPopup();
    ResumeTime();
    // Stored only after the last page, so a tutorial left halfway starts over in the next match.
    Store::SetInt(CompletedKey, 1);
    if (_enemyAIController)
        _enemyAIController->Init();
    if (_collectibleManager)
        _collectibleManager->Init();
    SetTowerButtons(true);
}

void RQFTUEGame::OnTowerPlaced(RQTowerType type, RQTeam team) {
    // A tower of the enemy's must not end a lesson.
    if (team != RQTeam::Player)
        return;
    if (type == RQTowerType::Attack)
        _ftueAttackTowerPlaced = true;
    else if (type == RQTowerType::Gold)
        _ftueGoldTowerPlaced = true;
    else if (type == RQTowerType::Slow)
        _ftueSlowTowerPlaced = true;
}

void RQFTUEGame::SetTowerButtons(bool interactable) {
    for (const RQTowerType type : {RQTowerType::Attack, RQTowerType::Slow, RQTowerType::Gold})
        if (const Ref<RQTowerPlacementButton> button = ButtonOf(type))
            button->SetInteractable(interactable);
}

Ref<RQTowerPlacementButton> RQFTUEGame::ButtonOf(RQTowerType type) const {
    // Any type but Attack and Gold ends up at the slow button.
    return type == RQTowerType::Attack ? _attackTowerButton
           : type == RQTowerType::Gold ? _goldTowerButton
                                       : _slowTowerButton;
}

Vec2 RQFTUEGame::ScreenPointOf(Vec2i slot) const {
    const RQGameManager& match = *RQGameManager::Instance;
    // The slot's y is the board's row z.
    const RQCell* cell = match.CurrentGrid ? match.CurrentGrid->GetCell(slot.x, slot.y) : nullptr;
    // With no cell or camera the marker falls back to pixel (0, 0) rather than failing.
    if (!cell || !_mainCamera)
        return Vec2(0.f);
    return Vec2(_mainCamera->WorldToScreen(cell->Object().Position()));
}

float RQFTUEGame::CanvasScale() const {
    // Only x is read, which holds for a canvas scaled alike on both axes.
    return _mainCanvas->Object().LocalScale().x;
}

void RQFTUEGame::DismissPopup() {
    if (_popup)
        _popup->Kill();
    _popup = {};
}

void RQFTUEGame::OnDestroy() {
    // Needed when the scene goes while TeachTower is still waiting and subscribed.
    RQCell::OnTowerPlaced.Unsubscribe(this, &RQFTUEGame::OnTowerPlaced);
    // A lesson left halfway must not leave the next scene standing still.
    ResumeTime();
}

} // namespace RQ
