/*
 * Builds one card for each listed world, moves between them by button, drag or code, and stores
 * the chosen and the highest unlocked world in Prefs. ListWorlds fills the static list, and it has
 * to run first, because cards, swipes and the menu refresh read from it. Each move goes through
 * Swipe, which keeps the card index, CurrentWaveConfig and the stored index in step. A card's
 * position in the list equals its world's StaticIndex, and the code uses the two interchangeably.
 */
#include "games/kitbag/menu/QXWorldSelectorUI.h"

#include "engine/core/Input.h"
#include "engine/tween/Tweens.h"
#include "framework/prefs/Prefs.h"
#include "games/kitbag/config/QXWaveConfig.h"
#include "games/kitbag/config/Tables.h"
#include "games/kitbag/menu/QXEnergyManager.h"
#include "games/kitbag/menu/QXMainMenu.h"
#include "games/kitbag/menu/QXSmallChestManager.h"
#include "games/kitbag/menu/QXWorldUI.h"

namespace Kitbag {
namespace {

constexpr std::string_view LatestWorldUnlockedKey = "LatestWorldUnlocked";
constexpr std::string_view CurrentWorldIndexKey = "CurrentWorldIndex";
constexpr std::string_view ScenesUnlockedKey = "ZelkovScenesUnlocked";
/// Far beyond any honest progress; each world costs a card and a copy.
constexpr int HighestWorldIndex = 999;
// An index, not a count: ListWorlds then lists at least 42 worlds, 0 to 41.
constexpr int LatestWorldWhenAllUnlocked = 40;
constexpr float SlideSeconds = 0.3f;

// Writes a clamped value back, so the warning comes once and later reads find a valid index. With
// a highest of 5, a stored 9 becomes 5.
int ReadIndex(std::string_view key, int highest) {
    const int stored = Prefs::GetInt(key);
    const int index = std::clamp(stored, 0, highest);
    if (index != stored) {
        Log::Warning("The stored {} {} is no world; using {}.", key, stored, index);
        Prefs::SetInt(key, index);
    }
    return index;
}

// With 5 configured worlds the loop is 4 long, as world 0 stays out of it. Index 8 gives 7 / 4 = 1
// lap and original 4; index 9 gives 2 laps and original 1, named with "++".
QXWaveConfig CopyOfWorld(int index) {
    const std::vector<QXWaveConfig>& configured = Tables::Worlds();
    const int loopLength = std::max(1, int(configured.size()) - QXWorldSelectorUI::_loopStartIndex);
    const int laps = index < int(configured.size()) ? 0 : (index - 1) / loopLength;
    // The minimum matters when a single world is configured: the loop length is then forced to 1,
    // and the subtraction can leave 1, which is past the end.
    const int original = std::min(index - laps * loopLength, int(configured.size()) - 1);
    QXWaveConfig world = configured.at(std::size_t(original));
    world.StaticIndex = index;
    world.LoopCount = laps;
    world.WorldName.append(std::size_t(laps), '+');
    return world;
}

} // namespace

int QXWorldSelectorUI::LatestWorldUnlocked() {
    return ReadIndex(LatestWorldUnlockedKey, HighestWorldIndex);
}

void QXWorldSelectorUI::SetLatestWorldUnlocked(int index) {
    Prefs::SetInt(LatestWorldUnlockedKey, std::max(LatestWorldUnlocked(), index));
}

int QXWorldSelectorUI::CurrentWorldIndex() {
    return ReadIndex(CurrentWorldIndexKey, HighestWorldIndex);
}

void QXWorldSelectorUI::SetCurrentWorldIndex(int index) {
    Prefs::SetInt(CurrentWorldIndexKey, index);
}

bool QXWorldSelectorUI::ZelkovScenesUnlocked() {
    return Prefs::GetBool(ScenesUnlockedKey);
}

void QXWorldSelectorUI::SetZelkovScenesUnlocked(bool unlocked) {
    Prefs::SetBool(ScenesUnlockedKey, unlocked);
}

void QXWorldSelectorUI::ListWorlds() {
    InitialWorldCount = int(Tables::Worlds().size());
    // Two more than the latest index, since a count is one above its last index and one locked
    // world is shown beyond. With 5 configured and index 4 unlocked, 6 are listed.
    const int count = std::max(InitialWorldCount, LatestWorldUnlocked() + 2);
    WorldConfigsStatic.clear();
    for (int index = 0; index < count; ++index)
        WorldConfigsStatic.push_back(std::make_shared<QXWaveConfig>(CopyOfWorld(index)));
    // The stored choice may lie past a shorter list, so it is clamped to this list and not to the
    // general limit.
    CurrentWaveConfig = WorldConfigsStatic[std::size_t(ReadIndex(CurrentWorldIndexKey, count - 1))];
}

void QXWorldSelectorUI::Init() {
    ListWorlds();
    for (const auto& world : WorldConfigsStatic)
        AddCard(*world);
    // Comes before the swipes below, which update the energy display.
    QXMainMenu::Instance->EnergyManager->Init();
    _smallChestManager->Init();
    SwipeTowardsWorldIndex(CurrentWaveConfig->StaticIndex);
    // Needed even after the swipes: if the stored world is already the current card, none of them
    // ran.
    RefreshMainMenuElements();
}

void QXWorldSelectorUI::AddCard(const QXWaveConfig& world) {
    QXWorldUI& card = _worldUITemplate.InstantiateUnder(_worldUIParent);
    card.Object().SetName(Format("World{0}", world.StaticIndex + 1));
    card.Init(world, world.StaticIndex, LatestWorldUnlocked() < world.StaticIndex);
    _worldUIs.push_back(card);
}

void QXWorldSelectorUI::OnStart() {
    _rightButton->OnClick.Subscribe(this, [this] { Swipe(true, false); });
    _leftButton->OnClick.Subscribe(this, [this] { Swipe(false, false); });
}

void QXWorldSelectorUI::OnFrame() {
    const QXMainMenu& menu = *QXMainMenu::Instance;
    if (Input::PointerWentDown()) {
        _startPos = Input::PointerPosition();
    } else if (Input::PointerWentUp() && _startPos && menu.ActiveContent == menu.BattleContent) {
        // Dragging left gives a negative travel and brings in the card to the right: from x 600 to
        // 450 is -150, enough for the default distance of 100.
        const float travel = Input::PointerPosition().x - _startPos->x;
        if (std::abs(travel) >= _minSwipeDistance)
            Swipe(travel < 0.f, false);
    }
}

void QXWorldSelectorUI::Swipe(bool right, bool instant) {
    if (right ? _currentSwipeIndex >= LastCardIndex() : _currentSwipeIndex == 0)
        return;
    _currentSwipeIndex += right ? 1 : -1;
    CurrentWaveConfig = WorldConfigsStatic[std::size_t(_currentSwipeIndex)];
    SetCurrentWorldIndex(CurrentWaveConfig->StaticIndex);
    SlideCards(right, instant);
    RefreshMainMenuElements();
    QXMainMenu::Instance->EnergyManager->UpdateAllUI();
}

void QXWorldSelectorUI::SlideCards(bool right, bool instant) {
    // Jumps a running slide to its end first. The target is relative to the present position, so
    // starting midway would leave the cards resting between two places.
    _swipeTween.Complete();
    const float width = _worldUIParent->Size().x;
    const float target = _worldUIParent->AnchoredPosition().x + (right ? -width : width);
    _swipeTween = AnchoredMoveXTo(_worldUIParent, target, instant ? 0.f : SlideSeconds).OwnedBy(this);
}

void QXWorldSelectorUI::SwipeTowardsWorldIndex(int index) {
    const int target = std::clamp(index, 0, LastCardIndex());
    // Each step stores its world as the current one, so the index must be passed by value; reading
    // it from CurrentWaveConfig here would follow the steps.
    while (_currentSwipeIndex != target)
        Swipe(target > _currentSwipeIndex, true);
}

void QXWorldSelectorUI::RefreshMainMenuElements() {
    QXMainMenu::Instance->StartButton->SetInteractable(LatestWorldUnlocked() >= CurrentWorldIndex());
    _leftButton->Object().SetActive(_currentSwipeIndex != 0);
    _rightButton->Object().SetActive(_currentSwipeIndex < LastCardIndex());
    const bool isCleared = CurrentWaveConfig->ClearedOnce();
    _startButtonImage->SetColor(isCleared ? _restartButtonColor : Colors::White);
    _startButtonImage->SetSprite(isCleared ? _restartButtonSprite : _startButtonSprite);
}

Routine QXWorldSelectorUI::UnlockAll() {
    SetLatestWorldUnlocked(LatestWorldWhenAllUnlocked);
    // Emptying the list here matters, as Init appends the new cards to it.
    for (const Ref<QXWorldUI>& card : std::exchange(_worldUIs, {}))
        Destroy(card->Object());
    _smallChestManager->Clear();
    co_await NextFrame();
    Init();
    for (const auto& world : WorldConfigsStatic)
        world->SetClearedOnce(true);
    // Init refreshed the buttons before the worlds were marked as cleared, so the start button
    // needs another pass.
    RefreshMainMenuElements();
    SetZelkovScenesUnlocked(true);
}

} // namespace Kitbag
