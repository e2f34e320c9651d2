/*
 * Lays out the widget kit on one screen: a row of counters on top, a page of buttons, controls and
 * cards, and a tab bar. Two parts start hidden, the skill tree and the reward popup; each is built
 * first, and an action that shows it is then given to the tab or button that opens it. One wallet
 * is shared by the token counter and the skill tree, so it is created before both. Most other
 * clicks that do something here just write a line to the log.
 */
#include "sample_game/SampleGame.h"

#include "framework/resources/GlobalInventory.h"
#include "framework/resources/ResourceAssets.h"
#include "widgets/Widgets.h"
#include "widgets/skilltree/SkillTreeScreen.h"

namespace Sample {
using namespace Widgets;

namespace {

Sprite Icon(const std::string& name) {
    return "kitbag/art/icons/" + name;
}

// The action holds its own copy of the line, so it may outlive the caller's string. The line is
// passed as an argument and not as the format, so braces in it would be printed as they are.
Action Logging(std::string line) {
    return [line] { Log::Info("{}", line); };
}

// Gold and diamonds show fixed texts; the token counter alone is given the wallet. The counters
// start at 30, 290 and 550 and are 230 wide, which leaves gaps of 30.
void AddHud(RectTransform& screen, Drune::GlobalInventory& wallet) {
    AddCounter(screen, "Gold", Inside(Anchor::TopLeft, {30, 32}, {230, 64}), Icon("gold"), "65");
    AddCounter(screen, "Diamonds", Inside(Anchor::TopLeft, {290, 32}, {230, 64}), Icon("diamond"), "12,400");
    AddTokenCounter(screen, "Tokens", Inside(Anchor::TopLeft, {550, 32}, {230, 64}), wallet);
    AddButton(screen, "Pause", Inside(Anchor::TopRight, {24, 20}, {100, 104}),
              {.hue = Hue::Slate, .icon = Icon("pause")});
}

// The rows of the page are placed by hand: the bands here take 0 to 170 and 190 to 300, those of
// AddControls 320 to 420 and 440 to 590, and the card well starts at 630. A taller row means
// moving those below it.
void AddButtons(RectTransform& page, Action openPopup) {
    RectTransform& large = AddRow(page, "Large", TopBand(0, 170));
    AddButton(large, "Unique", Sized(280, 170), {.hue = Hue::Purple, .title = "UNIQUE", .price = "2/2"});
    AddButton(large, "Summon", Sized(360, 170),
              {.hue = Hue::Blue, .title = "SUMMON", .price = "20", .icon = Icon("gold")});
    AddNotification(AddButton(large, "Battle", Sized(310, 170), {.title = "BATTLE!"}, std::move(openPopup)).Root);

    RectTransform& small = AddRow(page, "Small", TopBand(190, 110));
    AddButton(small, "Buy", Sized(230, 110), {.hue = Hue::Yellow, .price = "1,500", .icon = Icon("diamond")});
    // The action is there although the button is disabled: a click that got through would show in
    // the log.
    AddButton(small, "Off", Sized(230, 110), {.title = "Verbessern"}, Logging("clicked Off"))
        .Control.SetInteractable(false);
    AddButton(small, "Advert", Sized(230, 110), {.hue = Hue::Blue, .title = "Free", .isAdvert = true});
    // The fade is switched on by hand; no advert service is asked whether there is an advert.
    AddButton(small, "NoAdvert", Sized(230, 110), {.title = "Free", .isAdvert = true}).Fade->SetActive(true);
}

void AddControls(RectTransform& page) {
    RectTransform& row = AddRow(page, "Controls", TopBand(320, 100));
    // The text and the fill are set apart from each other and have to agree: 6/10 is 0.6.
    AddProgressBar(row, "Bar", Sized(380, 52), Palette::Gold, "6/10").Fill.SetFillAmount(0.6f);
    AddToggle(row, "Music", At({}, SwitchSize), true).OnValueChanged.Subscribe(&row, [](bool on) {
        Log::Info("music {}", on);
    });
    AddTextField(row, "Name", Sized(400, 90), "Your name");

    RectTransform& signs = AddRow(page, "Signs", TopBand(440, 150));
    // The sprite number is an index into the InlineSprites that BuildGallery puts on the screen.
    // That list has one entry, the gold icon, so 0 is the one index in use.
    AddSpeech(signs, "Speech", Sized(520, 130), "Merge two for <sprite=0> 5");
    AddTag(signs, "Tag", Sized(170, 60), "NEW");
    AddBadge(signs, "Badge", Sized(150, 150), "-50%");
    AddIconButton(signs, "Next", Sized(90, 104), Skin("arrow"));
}

void AddCards(RectTransform& page) {
    RectTransform& well = AddWell(page, "Well", Stretched(20, 630, 20, 0));
    const ScrollParts grid = AddScrollGrid(well, "Cards", Stretched(8), {.cell = {230, 290}, .columns = 4});
    const std::array titles{"Größe", "Победа", "勝利 승리", "ชัยชนะ", "انتصار", "ניצחון"};
    // 24 cards in 4 columns make 6 rows. The hue index repeats after 5 cards and the title after
    // 6, so a pair would come again only after 30: card 7 has hue index 2 and the second title.
    for (int i = 0; i < 24; ++i) {
        const std::string name = fmt::format("Card{}", i);
        const CardLook look{RarityHue(i % 5), Icon("trophy"), titles[i % titles.size()], "<sprite=0> 120"};
        MakePressable(AddCard(grid.Content, name, {}, look).Root, Logging("clicked " + name));
    }
}

/// Builds the tree once the scene has started, when the wallet has joined the resource system.
struct TreeSetup : Component {
    Ref<SkillTreeManager> Tree;

    void OnStart() override { Tree->Setup(); }
};

// A major entry shows the star whether locked or not, while a minor one changes from a lock to a
// check. The store key is made from the level, "GalleryUpgrade4" for level 4, so two entries of
// the same level would share one key.
Drune::SkillTreeEntry TreeEntry(Drune::SkillTreeUpgradeType type, int level, std::string description, std::string icon,
                                int price, std::string step, std::string total) {
    const bool major = type == Drune::SkillTreeUpgradeType::Major;
    return {.UpgradeType = type,
            .UpgradeDescription = std::move(description),
            .CenterIconLocked = major ? Icon("star") : Skin("lock"),
            .CenterIconUnlocked = major ? Icon("star") : Skin("check"),
            .MajorUpgradeBackground = Skin("card@gold"),
            .Level = level,
            .UpgradeIcon = Icon(icon),
            .RequiredResource =
                Drune::ResourceSystem::ResourceConfigRef(std::string(Drune::ResourceAssets::UpgradeToken)),
            .RequiredAmountToUpgrade = price,
            .StoredIntKey = fmt::format("GalleryUpgrade{}", level),
            .StoredIntValue = level,
            .UpgradeAmountText = std::move(step),
            .CumulativeAmountText = std::move(total)};
}

Drune::SkillTreeConfig GalleryTree() {
    using enum Drune::SkillTreeUpgradeType;
    // The totals are written by hand as running sums for each kind of upgrade: castle health gives
    // 5% at level 1 and 5% at level 5, hence "Total 10%". A new or changed step means correcting
    // the later totals of its kind.
    return {{TreeEntry(Minor, 1, "Castle health", "health", 3, "+5%", "Total 5%"),
             TreeEntry(Minor, 2, "Gold per second", "gold", 4, "+1", "Total 1"),
             TreeEntry(Minor, 3, "Slower enemies", "speed", 5, "+4%", "Total 4%"),
             TreeEntry(Major, 4, "A new hero joins", "crown", 8, "Hero", "Unlocked"),
             TreeEntry(Minor, 5, "Castle health", "health", 6, "+5%", "Total 10%"),
             TreeEntry(Minor, 6, "Cheaper towers", "tower", 7, "-3%", "Total 3%"),
             TreeEntry(Minor, 7, "Gold per second", "gold", 8, "+1", "Total 2"),
             TreeEntry(Major, 8, "A second hero joins", "crown", 12, "Hero", "Unlocked"),
             TreeEntry(Minor, 9, "Slower enemies", "speed", 9, "+4%", "Total 8%")}};
}

RectTransform& AddTree(SceneObject& root, Drune::GlobalInventory& wallet) {
    RectTransform& screen = AddScreen(root, "Tree", 10);
    const SkillTreeParts tree = AddSkillTree(screen, "SkillTree", GalleryTree(), wallet);
    tree.Root.SetActive(false);
    // The setup sits on an object of its own, outside the tree that was just hidden, so its start
    // does not hang on the tree being shown.
    root.AddChild("TreeSetup").Add<TreeSetup>().Tree = tree.Manager;
    return tree.Root;
}

void AddTabs(RectTransform& screen, RectTransform& tree) {
    RectTransform& bar = AddTabBar(screen);
    for (const std::string name : {"Shop", "Loadout", "Battle", "Talents", "BaseUpgrades"}) {
        // Talents shows the tree; another tab logs its name, such as "clicked ShopTab".
        const Action open = name == "Talents" ? Showing(tree) : Logging("clicked " + name + "Tab");
        const TabParts tab = AddTab(bar, name + "Tab", Icon("tab@" + name), name, open);
        // Battle is marked as open once, while building. The actions given to the tabs do not move
        // the mark.
        tab.Open.SetActive(name == "Battle");
        tab.Closed.SetActive(name != "Battle");
    }
}

RectTransform& AddReward(RectTransform& screen) {
    RectTransform& holder = AddBox(screen, "Reward");
    // Closing hides the holder, the same object that the Battle button shows, so the popup can be
    // opened again.
    const PopupParts popup = AddPopup(holder, "Popup", {.title = "REWARD", .popsIn = true}, Hiding(holder));
    AddRays(popup.Body, "Rays", At({0, 150}, {480, 480}));
    AddIcon(popup.Body, "Gift", At({0, 150}, {280, 280}), Icon("gift"));
    AddLabel(popup.Body, "Text", BottomBand(180, 130), "Come back tomorrow for <color=#ffc531>another gift</color>!");
    AddButton(popup.Body, "Claim", Inside(Anchor::Bottom, {}, {440, 150}), {.hue = Hue::Yellow, .title = "CLAIM"});
    holder.SetActive(false);
    return holder;
}

} // namespace

void BuildGallery(SceneObject& root) {
    RectTransform& screen = AddScreen(root, "Gallery");
    screen.Add<InlineSprites>(std::vector{Icon("gold")});
    // The page leaves 150 at the top, enough for the pause button, which reaches down to 20 + 104
    // = 124.
    RectTransform& page = AddBox(screen, "Page", Page(150, TabBarHeight + 50));
    Drune::GlobalInventory& wallet = Drune::AddGlobalInventory(root);
    AddHud(screen, wallet);
    AddTabs(screen, AddTree(root, wallet));
    AddButtons(page, Showing(AddReward(screen)));
    AddControls(page);
    AddCards(page);
}

} // namespace Sample
