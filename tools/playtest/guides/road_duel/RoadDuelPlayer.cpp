#include "playtest/guides/road_duel/RoadDuelPlayer.h"

#include "engine/core/Host.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "engine/store/Store.h"
#include "engine/ui/Button.h"
#include "games/road_duel/ScenePaths.h"
#include "games/road_duel/collectibles/RQCollectibleBase.h"
#include "games/road_duel/gold/RQGoldManager.h"
#include "games/road_duel/grid/RQCell.h"
#include "games/road_duel/grid/RQGrid.h"
#include "games/road_duel/heroes/RQHero.h"
#include "games/road_duel/heroes/RQHeroManager.h"
#include "games/road_duel/match/RQGameManager.h"
#include "games/road_duel/menu/RQMainMenu.h"
#include "games/road_duel/screens/RQEndUI.h"
#include "games/road_duel/towers/RQTowerPlacementButton.h"
#include "games/road_duel/tutorial/RQFTUEGame.h"
#include "games/road_duel/tutorial/RQFTUEPopup.h"
#include "games/road_duel/tutorial/RQFTUESkillTree.h"
#include "playtest/Failure.h"
#include "playtest/Sight.h"
#include "widgets/skilltree/SkillTreeManager.h"

#include <fmt/format.h>

namespace Playtest {

using namespace RQ;

namespace {

constexpr double GlanceSeconds = 0.25;
/// No sensible match lasts this long, lessons included.
constexpr double LongestMatchSeconds = 900.0;
/// What the player buys, over and over: a tower against the enemy's items comes first, since the opponent's first
/// items arrive soon, then income, then more fire and a brake on the enemy's road.
constexpr RQTowerType Plan[] = {RQTowerType::Attack, RQTowerType::Gold, RQTowerType::Attack,
                                RQTowerType::Slow,   RQTowerType::Gold, RQTowerType::Attack};

Ref<RQGameManager> Match() {
    return Scenes::CurrentPath() == ScenePaths::Game ? RQGameManager::Instance : Ref<RQGameManager>();
}

RQMainMenu* Menu() {
    return Scenes::CurrentPath() == ScenePaths::MainMenu ? Scenes::Find<RQMainMenu>() : nullptr;
}

/// A point on the screen, as shares of its width and height from the bottom left.
Vec2 ScreenPoint(float x, float y) {
    return Vec2(Host::Current().ScreenSize()) * Vec2(x, y);
}

bool IsShown(const Ref<SceneObject>& object) {
    return object && object->IsActive();
}

/// Whether a lesson's page is open. Most wait for a tap anywhere; those that ask for a tower or a power-up leave the
/// board open to touch.
bool IsPageOpen() {
    return !Scenes::FindAll<RQFTUEPopup>().empty();
}

RQTowerPlacementButton* ButtonOf(RQTowerType type) {
    for (RQTowerPlacementButton* button : Scenes::FindAll<RQTowerPlacementButton>())
        if (button->TowerType == type)
            return button;
    return nullptr;
}

/// How much a tower on the slot does: an attack or slow tower reaches the enemy's road, a gold tower stands by its
/// own, where it also keeps the opponent's attack towers away.
int Worth(const RQGrid& grid, const CellData& slot, RQTowerType type) {
    const RQTeam near = type == RQTowerType::Gold ? RQTeam::Player : RQTeam::Enemy;
    const RQTeam other = near == RQTeam::Player ? RQTeam::Enemy : RQTeam::Player;
    const int reach = grid.GetNeighborCount(slot.CoordX, slot.CoordZ, near);
    if (reach == 0)
        return 0;
    // A slot that serves one road only leaves the shared ones for the other kind of tower.
    return 4 * reach - grid.GetNeighborCount(slot.CoordX, slot.CoordZ, other);
}

RQCell* BestSlot(const RQGrid& grid, RQTowerType type) {
    RQCell* best = nullptr;
    int bestWorth = 0;
    for (const Ref<RQCell>& cell : grid.Cells)
        if (cell && cell->Data->Type == RQCellType::None)
            if (const int worth = Worth(grid, *cell->Data, type); worth > bestWorth) {
                best = cell.Get();
                bestWorth = worth;
            }
    return best;
}

} // namespace

void RoadDuelPlayer::Play(int matches) {
    for (int match = 0; match < matches; ++match)
        PlayMatch(match + 1);
}

void RoadDuelPlayer::PlayMatch(int match) {
    _hands.KeepTrying("start a match", [this] {
        if (!Match() && !FollowMenuLessons())
            StartMatch();
        return bool(Match());
    });
    _hands.KeepTrying("see the board", [] { return Match() && Match()->CurrentGrid; });
    const Ref<RQGameManager> game = Match();
    const int level = Store::GetInt(RQMainMenu::LevelIDKey);
    const double start = Time::PreciseNow();
    _bought = 0;
    while (Step())
        if (Time::PreciseNow() - start > LongestMatchSeconds)
            Fail("a road duel stalls after {:.0f} seconds", Time::PreciseNow() - start);
    const bool won = game->HeroManager->EnemyHero->Health() <= 0.f;
    const std::string line =
        fmt::format("match {} level {} {} health {:.0f}/{:.0f} seconds {:.0f}", match, level, won ? "won" : "lost",
                    std::max(game->HeroManager->PlayerHero->Health(), 0.f),
                    std::max(game->HeroManager->EnemyHero->Health(), 0.f), Time::PreciseNow() - start);
    fmt::print("{}\n", line);
    std::fflush(stdout);
    Log::Info("autoplay: {}", line);
    _hands.KeepTrying("leave the end screen", [this] {
        if (Match())
            LeaveEndScreen();
        return !Match();
    });
    _hands.KeepTrying("reach the menu", [] { return bool(Menu()); });
}

bool RoadDuelPlayer::Step() {
    const Ref<RQGameManager> game = Match();
    if (!game || game->HasEnded())
        return false;
    if (!MakeSensibleMoves())
        _hands.Wait(GlanceSeconds);
    return true;
}

bool RoadDuelPlayer::MakeSensibleMoves() {
    const Ref<RQGameManager> game = Match();
    if (!game)
        return FollowMenuLessons() || (!_isIdle && SpendTokens()) || StartMatch();
    if (game->HasEnded())
        return LeaveEndScreen();
    return FollowLesson() || TakePowerUp() || BuyTower();
}

/// A lesson that asks for a tower gets it on its slot; any other page takes a tap on the board's middle.
bool RoadDuelPlayer::FollowLesson() {
    if (RQFTUEGame::Completed() || !IsPageOpen())
        return false;
    if (!PlaceLessonTower() && !TakePowerUp())
        _hands.TapAt(ScreenPoint(0.5f, 0.55f));
    return true;
}

bool RoadDuelPlayer::PlaceLessonTower() {
    const RQFTUEGame* lesson = Scenes::Find<RQFTUEGame>();
    const Ref<RQGameManager> game = Match();
    if (!lesson || !game->CurrentGrid)
        return false;
    const std::pair<RQTowerType, Vec2i> steps[] = {{RQTowerType::Attack, lesson->AttackTowerCoord},
                                                   {RQTowerType::Gold, lesson->GoldTowerCoord},
                                                   {RQTowerType::Slow, lesson->SlowTowerCoord}};
    for (const auto& [type, coord] : steps) {
        RQTowerPlacementButton* button = ButtonOf(type);
        RQCell* slot = game->CurrentGrid->GetCell(coord.x, coord.y);
        if (button && slot && button->IsInteractable() && button->CanAfford() && slot->Data->Type == RQCellType::None)
            return PlaceTower(type, *slot);
    }
    return false;
}

bool RoadDuelPlayer::TakePowerUp() {
    for (RQCollectibleBase* powerUp : Scenes::FindAll<RQCollectibleBase>())
        if (powerUp->Interactable() && !powerUp->IsCollected() && _hands.Tap(powerUp->Object()))
            return true;
    return false;
}

bool RoadDuelPlayer::BuyTower() {
    const Ref<RQGameManager> game = Match();
    if (!game->CurrentGrid || !RQFTUEGame::Completed())
        return false;
    const RQTowerType type = Plan[std::size_t(_bought) % std::size(Plan)];
    RQTowerPlacementButton* button = ButtonOf(type);
    if (!button || !button->IsInteractable() || !button->CanAfford())
        return false;
    RQCell* slot = BestSlot(*game->CurrentGrid, type);
    if (!slot) {
        // The board has no room left for this kind: the plan goes on with the next.
        ++_bought;
        return false;
    }
    if (!PlaceTower(type, *slot))
        return false;
    ++_bought;
    return true;
}

bool RoadDuelPlayer::PlaceTower(RQTowerType type, const RQCell& cell) {
    RQTowerPlacementButton* button = ButtonOf(type);
    if (!button || !Sight::TouchPoint(button->Object()) || !Sight::TouchPoint(cell.Object()))
        return false;
    const RQCellType before = cell.Data->Type;
    _hands.Drag(Target::Of(button->Object()), Target::Of(cell.Object()));
    return cell.Data->Type != before;
}

bool RoadDuelPlayer::LeaveEndScreen() {
    for (RQEndUI* end : Scenes::FindAll<RQEndUI>())
        if (end->_returnButton && _hands.Tap(end->_returnButton->Object()))
            return true;
    return false;
}

/// The menu's welcome pages, the copy of the play button it points at, and the skill tree's lesson.
bool RoadDuelPlayer::FollowMenuLessons() {
    RQMainMenu* menu = Menu();
    if (!menu)
        return false;
    // The welcome's last page stays open under the copy of the play button that it points at.
    if (_hands.TapButton("MainCanvas/PlayButton"))
        return true;
    if (IsPageOpen()) {
        _hands.TapAt(ScreenPoint(0.5f, 0.7f));
        return true;
    }
    const RQFTUESkillTree* lesson = Scenes::Find<RQFTUESkillTree>();
    if (!lesson)
        return false;
    if (IsShown(lesson->PerkButtonUI) && menu->_tabButtons.size() > RQMainMenu::SkillTreeTab)
        return _hands.Tap(menu->_tabButtons[RQMainMenu::SkillTreeTab]->Object());
    if (IsShown(lesson->UpgradeButtonUI) && menu->_skillTree)
        return _hands.Tap(menu->_skillTree->_upgradeButton->Object());
    return false;
}

/// Buys what the skill tree offers next while the tokens last, then goes back to the battle tab.
bool RoadDuelPlayer::SpendTokens() {
    RQMainMenu* menu = Menu();
    if (!menu || !menu->_skillTree || menu->_tabButtons.size() <= RQMainMenu::SkillTreeTab)
        return false;
    const Ref<Button> upgrade = menu->_skillTree->_upgradeButton;
    if (!menu->_skillTree->IsUpgradeAvailable())
        return false;
    if (!IsShown(menu->_tabs[RQMainMenu::SkillTreeTab]->Object()))
        return _hands.Tap(menu->_tabButtons[RQMainMenu::SkillTreeTab]->Object());
    return upgrade && upgrade->IsLive() && _hands.Tap(upgrade->Object());
}

bool RoadDuelPlayer::StartMatch() {
    RQMainMenu* menu = Menu();
    if (!menu || !menu->_playButton)
        return false;
    if (!IsShown(menu->_playButton->Object()) && !menu->_tabButtons.empty())
        return _hands.Tap(menu->_tabButtons.front()->Object());
    return _hands.Tap(menu->_playButton->Object());
}

} // namespace Playtest
