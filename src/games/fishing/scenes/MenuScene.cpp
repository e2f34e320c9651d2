/*
 * Builds the level menu: a wallet with its counter, a backdrop and title, and a column of level
 * cards. Each card reads its level from LevelConfig and reports a press to the FishingMenu with
 * its index. The menu gets the card's button, picture and footer, so it can change them later.
 */
#include "games/fishing/scenes/MenuScene.h"

#include "framework/resources/GlobalInventory.h"
#include "games/fishing/Namespaces.h"
#include "games/fishing/enemies/LevelConfig.h"
#include "games/fishing/menu/FishingMenu.h"
#include "widgets/Widgets.h"

namespace _Fishing {
namespace {

constexpr float CardWidth = 880.f;
constexpr float CardHeight = 250.f;

// Indices count from 0 and the shown numbers from 1: index 0 becomes "Level1" with a 1 on its
// picture.
LevelButton AddLevelButton(RectTransform& list, FishingMenu& menu, int index) {
    const LevelConfig& level = LevelConfig::At(index);
    RectTransform& root = AddPanel(list, fmt::format("Level{}", index + 1), Sized(CardWidth, CardHeight));
    Image& picture =
        AddImage(root, "Picture", Inside(Anchor::Left, {24.f, 0.f}, {200.f, 200.f}), "fishing/art/menu/level");
    AddLabel(picture.Object(), "Number", Stretched(), std::to_string(index + 1), Styles::Banner);
    // A level without a name is shown by its number, such as "Level 3" for index 2.
    AddLabel(root, "Name", Inside(Anchor::TopLeft, {250.f, 30.f}, {600.f, 90.f}),
             level.Name.empty() ? fmt::format("Level {}", index + 1) : level.Name, Styles::Title.Left());
    // Starts out empty; the label is handed to the menu with the card.
    Label& footer =
        AddLabel(root, "Footer", Inside(Anchor::BottomLeft, {250.f, 40.f}, {360.f, 70.f}), "", Styles::Body.Left());
    // The click handler outlives this function, so it keeps a checked reference instead of the
    // plain one.
    const Ref<FishingMenu> owner(menu);
    const ButtonParts play = AddButton(root, "PlayButton", Inside(Anchor::BottomRight, {24.f, 24.f}, {240.f, 120.f}),
                                       {.title = "PLAY"}, [owner, index] {
                                           if (owner)
                                               owner->Play(index);
                                       });
    return {Ref(play.Control), Ref(picture), Ref(footer)};
}

} // namespace

void BuildMenuScene(SceneObject& root) {
    GlobalInventory& wallet = AddGlobalInventory(root);
    RectTransform& screen = AddScreen(root, "MenuCanvas", 0);
    AddImage(screen, "Backdrop", Stretched(), "fishing/art/menu/backdrop");
    FishingMenu& menu = screen.Object().Add<FishingMenu>();
    AddTokenCounter(screen, "Tokens", Inside(Anchor::TopRight, {40.f, 40.f}, {260.f, 80.f}), wallet);
    AddLabel(screen, "Title", TopBand(150.f, 160.f, 60.f), "Viking Fishing", Styles::Banner);
    RectTransform& list = AddColumn(screen, "Levels", Page(360.f, 120.f), 30.f);
    // At most five cards are made, even if more levels are configured.
    const int count = std::min(int(LevelConfig::Levels().size()), 5);
    // Cards are added in index order, so a position in menu.Levels is also the index of its level.
    for (int i = 0; i < count; ++i)
        menu.Levels.push_back(AddLevelButton(list, menu, i));
}

} // namespace _Fishing
