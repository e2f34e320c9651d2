/*
 * Builds the interface of a match in code (health bar, versus banners, end panel) together with
 * its computer opponent and first tutorial. The functions pass references along: a component is
 * added to a new object, given the widgets it will drive, and stored in the match manager, which
 * is how later steps find it. AddMatchTutorial reads back what AddOpponent and AddHealthBar stored
 * there, so it has to run after them. AddEndPanel differs in that it stores a builder function and
 * creates no objects itself.
 */
#include "games/road_duel/scenes/MatchScreens.h"

#include "engine/assets/Content.h"
#include "framework/feedback/FeedbackTemplates.h"
#include "games/road_duel/Namespaces.h"
#include "games/road_duel/gold/RQGoldManager.h"
#include "games/road_duel/match/RQGameManager.h"
#include "games/road_duel/menu/RQLevels.h"
#include "games/road_duel/opponent/RQEnemyAIController.h"
#include "games/road_duel/scenes/MenuArt.h"
#include "games/road_duel/scenes/TutorialTemplates.h"
#include "games/road_duel/screens/RQEndUI.h"
#include "games/road_duel/screens/RQPreMatchBanner.h"
#include "games/road_duel/screens/RQPreMatchManager.h"
#include "games/road_duel/screens/RQTopBar.h"
#include "games/road_duel/towers/RQTowerPlacementButton.h"
#include "games/road_duel/towers/RQTowerPlacementManager.h"
#include "games/road_duel/tutorial/RQFTUEGame.h"
#include "widgets/Widgets.h"

namespace RQ {
namespace {

constexpr int PreMatchOrder = 40;
constexpr float HealthBarTop = 110.f;
// Also the side of the square portrait frames, so a taller bar means larger frames and a shorter
// track between them.
constexpr float HealthBarHeight = 120.f;
// The two banners sit at y 250 and -250, so their centres are 500 apart; less one height of 300,
// that leaves a gap of 200, which is the height of the "VS" label.
constexpr Vec2 BannerSize{980.f, 300.f};
constexpr const char* TokenIcon = "road_duel/art/icons/token";

// Builds a new map on each call; the top bar and the pre-match manager get one each.
std::map<RQTheme, Sprite> Portraits() {
    std::map<RQTheme, Sprite> portraits;
    for (const RQTheme theme : RQLevels::HeroThemes)
        portraits[theme] = MenuArt::Portrait(theme);
    return portraits;
}

// A theme that the hero table does not list gets no entry here, and if a theme is listed twice the
// later name wins.
std::map<RQTheme, std::string> HeroNames() {
    std::map<RQTheme, std::string> names;
    for (const RQHeroInfo& info : Content::Load<RQHeroInfoTable>(RQHeroInfoTable::Path).Heroes)
        names[info.Theme] = info.Name;
    return names;
}

/// A portrait in a frame of its team's colour, with the health beside it, on the bar's left or right.
Ref<Label> AddHeroHealth(RectTransform& bar, Vec2 side, Color frame, Ref<Image>& portrait) {
    // The same side value anchors the frame and the label and aligns the text, so one function
    // serves both ends of the bar. The portrait goes out through the last parameter because the
    // return value is the label; it starts without a sprite.
    Image& back = AddImage(bar, "Frame", Inside(side, Vec2(0.f), Vec2(HealthBarHeight)), Skin("circle"), frame);
    portrait = AddIcon(back.GetRect(), "Portrait", Stretched(10.f), {});
    return AddLabel(bar, "Health", Inside(side, {HealthBarHeight + 12.f, 0.f}, {130.f, 70.f}), "",
                    Styles::Number.Sized(52.f).Aligned(side));
}

} // namespace

// Has to run before AddMatchTutorial, which copies match.EnemyAIController as it stands at that
// moment.
void AddOpponent(SceneObject& root, RQGameManager& match, RQGoldManager& gold, RQTowerPlacementManager& placement) {
    RQEnemyAIController& opponent = root.AddChild("EnemyAIController").Add<RQEnemyAIController>();
    opponent._goldManager = gold;
    opponent._towerPlacementManager = placement;
    match.EnemyAIController = opponent;
}

// The track is inset by 120 + 150 = 270 at either end. A portrait frame (120), the gap (12) and
// the health label (130) take 262 of that, so the numbers stay clear of the bar.
void AddHealthBar(RectTransform& canvas, RQGameManager& match) {
    RectTransform& bar = AddBox(canvas, "HealthBar", TopBand(HealthBarTop, HealthBarHeight, 24.f));
    RQTopBar& top = bar.Add<RQTopBar>();
    top._heroPortraits = Portraits();
    RectTransform& track =
        AddImage(bar, "Track", Stretched(HealthBarHeight + 150.f, 36.f, HealthBarHeight + 150.f, 36.f), Skin("rounded"),
                 Palette::Player)
            .GetRect();
    // Anchored on the opponent's side, so that it grows towards the player's.
    Image& red = AddImage(track, "RedBar", Stretched(), Skin("rounded"), Palette::Enemy);
    // Both x anchors and the pivot are on the right edge, so a change of width moves the left edge
    // alone. The y anchors span the track.
    red.GetRect().SetAnchors({1.f, 0.f}, {1.f, 1.f}).SetPivot(Anchor::Right).SetAnchoredPosition(Vec2(0.f));
    // Since the x anchors coincide, 100 is the width itself; the y of 0 adds nothing to the height
    // taken from the track.
    red.GetRect().SetSizeDelta({100.f, 0.f});
    top._redBar = red.GetRect();
    Ref<Image> playerPortrait, enemyPortrait;
    top._playerHealthText = AddHeroHealth(bar, Anchor::Left, Palette::Player, playerPortrait);
    top._enemyHealthText = AddHeroHealth(bar, Anchor::Right, Palette::Enemy, enemyPortrait);
    top._playerHeroPortrait = playerPortrait;
    top._enemyHeroPortrait = enemyPortrait;
    // AddMatchTutorial tests this reference and leaves out the bar's parts when it is unset.
    match.TopBar = top;
}

void AddPreMatch(SceneObject& root, RQGameManager& match) {
    RectTransform& screen = AddScreen(root, "PreMatchCanvas", PreMatchOrder);
    RQPreMatchManager& manager = screen.Add<RQPreMatchManager>();
    manager._gameManager = match;
    manager._heroNames = HeroNames();
    manager._heroPortraits = Portraits();
    // The order here is also the order of manager._banners: the enemy's at index 0, the player's
    // at index 1.
    for (const auto& [team, y, hue] :
         {std::tuple(RQTeam::Enemy, 250.f, Hue::Red), std::tuple(RQTeam::Player, -250.f, Hue::Blue)}) {
        const bool player = team == RQTeam::Player;
        Image& card = AddImage(screen, NameOf(team) + "Banner", At({0.f, y}, BannerSize), Skin("card", hue));
        RectTransform& rect = card.GetRect();
        RQPreMatchBanner& banner = rect.Add<RQPreMatchBanner>();
        banner._team = team;
        banner._rect = rect;
        const Vec2 side = player ? Anchor::Left : Anchor::Right;
        banner._heroPortraitIcon = AddIcon(rect, "Portrait", Inside(side, {30.f, 0.f}, Vec2(240.f)), {});
        // The portrait ends 30 + 240 = 270 from its side, so text starting at 300 clears it by 30.
        // The enemy's banner mirrors the insets.
        const float textLeft = player ? 300.f : 40.f, textRight = player ? 40.f : 300.f;
        banner._heroNameText = AddLabel(rect, "Name", Stretched(textLeft, 40.f, textRight, 150.f), "",
                                        Styles::Title.OneLine().Aligned(side));
        // Counted from the banner's top, the name fills 40 to 150 and this row 170 to 260, which
        // leaves 20 between them.
        RectTransform& record = AddRow(rect, "Record", Stretched(textLeft, 170.f, textRight, 40.f), 12.f);
        AddLabel(record, "WinsTitle", Sized(110.f, 70.f), "WINS", Styles::Small.Right().Tinted(Palette::Cream));
        banner._winCountText = AddLabel(record, "Wins", Sized(90.f, 70.f), "0", Styles::Number.Left());
        AddLabel(record, "LossesTitle", Sized(150.f, 70.f), "LOSSES", Styles::Small.Right().Tinted(Palette::Cream));
        banner._loseCountText = AddLabel(record, "Losses", Sized(90.f, 70.f), "0", Styles::Number.Left());
        manager._banners.emplace_back(banner);
    }
    manager._vsText = AddLabel(screen, "Versus", At({0.f, 0.f}, {300.f, 200.f}), "VS",
                               Styles::Banner.Sized(150.f).Tinted(Palette::Gold))
                          .GetRect();
    match.PreMatchManager = manager;
}

namespace {

// Has the shape of a template function: it takes the parent, builds the whole panel under it and
// returns the component that controls it.
RQEndUI& BuildEndPanel(SceneObject& parent) {
    RectTransform& root = AddBox(parent, "EndUI");
    RQEndUI& end = root.Add<RQEndUI>();
    for (const RQTheme theme : RQLevels::HeroThemes)
        end._heroIcons[theme] = MenuArt::EndIcon(theme);
    Image& background = AddImage(root, "Background", Stretched(), {}, Palette::Dimmer);
    // Presses that miss the panel stop at the dimmer and do not reach what lies beneath.
    background.SetTakesPresses(true);
    end._background = background.GetRect();
    RectTransform& content = AddPanel(root, "Content", At({0.f, 0.f}, {900.f, 1100.f}));
    // At scale 0 the panel is built but invisible; it appears once its scale is raised through
    // _content.
    content.SetLocalScale(0.f);
    end._content = content;
    end._title = AddRibbon(content, "Title", At(Anchor::Top, {0.f, -20.f}, {760.f, RibbonHeight}), "").Text;
    end._heroIcon = AddIcon(content, "HeroIcon", At({0.f, 120.f}, Vec2(460.f)), {});
    RectTransform& reward = AddRow(content, "Reward", At({0.f, -220.f}, {600.f, 110.f}), 16.f);
    AddIcon(reward, "Token", Sized(100.f, 100.f), TokenIcon);
    end._rewardAmount = AddLabel(reward, "Amount", Sized(200.f, 100.f), "0", Styles::Banner.Sized(90.f).Left());
    // No click action is attached here; the end screen component receives the control itself.
    end._returnButton =
        AddButton(content, "ReturnButton", BottomBand(50.f, 160.f, 190.f), {.hue = Hue::Yellow, .title = "CONTINUE"})
            .Control;
    return end;
}

} // namespace

void AddEndPanel(RQGameManager& match) {
    match._endUITemplate = BuildEndPanel;
}

// Reads the match's canvas, placement buttons, top bar, opponent and collectible manager, so these
// must be set first. Whatever is assigned to the match afterwards does not reach the tutorial.
void AddMatchTutorial(SceneObject& root, RQGameManager& match, RQTowerPlacementManager& placement) {
    RQFTUEGame& tutorial = root.AddChild("FTUEGame").Add<RQFTUEGame>();
    tutorial._popupTemplate = FTUEPopupTemplate();
    tutorial._handTemplate = FeedbackTemplates::TutorialHand();
    tutorial._arrowTemplate = FTUEArrowTemplate();
    tutorial._mainCanvas = match.MainCanvas;
    // The tutorial's own board has room for its slots on every screen.
    tutorial.AttackTowerCoord = RQLevels::TutorialAttackSlot;
    tutorial.SlowTowerCoord = RQLevels::TutorialSlowSlot;
    tutorial.GoldTowerCoord = RQLevels::TutorialGoldSlot;
    for (const Ref<RQTowerPlacementButton>& button : match.TowerPlacementButtons) {
        // The conditional picks which of the three fields to fill, as a reference, so the
        // assignment below writes into the tutorial. Any type other than Attack or Gold lands in
        // the slow tower's field, and of two buttons with one type the later stays.
        Ref<RQTowerPlacementButton>& slot = button->TowerType == RQTowerType::Attack ? tutorial._attackTowerButton
                                            : button->TowerType == RQTowerType::Gold ? tutorial._goldTowerButton
                                                                                     : tutorial._slowTowerButton;
        slot = button;
    }
    // Without a top bar both references stay unset. With one, its health label must exist too, as
    // it is dereferenced here; AddHealthBar sets it before storing the bar.
    if (match.TopBar) {
        tutorial._topBar = Ref<Transform>(&match.TopBar->Object());
        tutorial._playerHealthText = Ref<Transform>(&match.TopBar->_playerHealthText->Object());
    }
    tutorial._enemyAIController = match.EnemyAIController;
    tutorial._collectibleManager = match.CollectibleManager;
    placement._ftueGame = tutorial;
}

} // namespace RQ
