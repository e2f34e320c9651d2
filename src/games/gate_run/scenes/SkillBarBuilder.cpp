/*
 * Fills the run's bottom bar with the hero's health bar and a row of four skill cards, and hands
 * each to the component that drives it. The health bar goes to the player; the first card goes to
 * the skill manager's default slot and the other three to its list. The skill manager and the
 * player must exist before `BuildSkillBar` is called.
 */
#include "games/gate_run/scenes/SkillBarBuilder.h"

#include "engine/ui/Image.h"
#include "framework/feedback/HealthBar.h"
#include "games/gate_run/hero/VJPlayer.h"
#include "games/gate_run/scenes/RunArt.h"
#include "games/gate_run/skills/VJSkillCard.h"
#include "games/gate_run/skills/VJSkillManager.h"
#include "widgets/Widgets.h"

namespace VJ {
namespace {

// Four cards and three gaps of 24 make a row 992 wide.
constexpr Vec2 CardSize{230.f, 270.f};
constexpr float CardGap = 24.f;
constexpr Color HealthColor = Color::Hex(0x6fdc63);

// Builds both faces of a card, one on top of the other, and returns it with the locked one
// showing. The whole card takes the press, whichever face is up.
VJSkillCard& AddSkillCard(SceneObject& row, std::string name) {
    RectTransform& root = AddBox(row, std::move(name), Sized(CardSize.x, CardSize.y));
    VJSkillCard& card = root.Add<VJSkillCard>();
    card._button = MakePressable(root);
    AddImage(root, "Back", Stretched(), Skin("card", Hue::Slate));

    RectTransform& unlocked = AddBox(root, "Unlocked");
    AddWell(unlocked, "Well", Stretched(20.f, 20.f, 20.f, 70.f));
    // A faint icon with a bright one exactly over it. The bright one fills from the bottom, so at
    // 0.5 its lower half is bright and the upper half faint. The insets must stay equal or the two
    // will not line up.
    Image& icon = AddIcon(unlocked, "Icon", Stretched(32.f, 30.f, 32.f, 80.f), {}, Color(1.f, 1.f, 1.f, 0.35f));
    Image& fill = AddIcon(unlocked, "Fill", Stretched(32.f, 30.f, 32.f, 80.f), {});
    fill.Fill = FillMode::FromBottom;
    fill.SetFillAmount(1.f);
    RectTransform& cost = AddPill(unlocked, "Cost", At(Anchor::Bottom, {0.f, 44.f}, {150.f, 64.f}));
    AddIcon(cost, "Energy", At(Anchor::Left, {16.f, 0.f}, {58.f, 58.f}), RunArt::Art("icons/energy"));
    card._energyCostText = AddLabel(cost, "Amount", Stretched(52.f, 4.f, 12.f, 4.f), "0", Styles::Body.Sized(40.f));
    card._skillIcon = icon;
    card._fill = fill;
    card._unlocked = unlocked;

    RectTransform& locked = AddBox(root, "Locked");
    AddIcon(locked, "Lock", At({0.f, 10.f}, {110.f, 110.f}), RunArt::Art("icons/lock"), Color(1.f, 1.f, 1.f, 0.6f));
    card._locked = locked;
    unlocked.Object().SetActive(false);
    return card;
}

// The pale buffer has the same rectangle as the fill and is added before it, so it shows only
// where the fill is shorter.
void AddHealthBar(RectTransform& bottomUI, VJPlayer& player) {
    RectTransform& root = AddBox(bottomUI, "HeroHealth", TopBand(0.f, 64.f, 60.f));
    AddImage(root, "Back", Stretched(), Skin("well"));
    Image& buffer = AddImage(root, "Buffer", Stretched(8.f), Skin("bar-fill"), Color::Hex(0xffe9a8));
    Image& fill = AddImage(root, "Fill", Stretched(8.f), Skin("bar-fill"), HealthColor);
    Label& text = AddLabel(root, "Text", Stretched(0.f, 2.f, 0.f, 2.f), "", Styles::Body.Sized(40.f));
    HealthBar& bar = root.Add<HealthBar>();
    bar._bufferImage = buffer;
    bar._foregroundImage = fill;
    bar._healthText = text;
    player._healthBar2 = bar;
}

} // namespace

void BuildSkillBar(RectTransform& bottomUI, VJSkillManager& skills, VJPlayer& player) {
    AddHealthBar(bottomUI, player);
    RectTransform& row = AddRow(bottomUI, "Cards", BottomBand(28.f, CardSize.y), CardGap);
    // Added first, so it leads the row. The tutorial later takes its bomb card from this field.
    skills._defaultSkillCard = AddSkillCard(row, "BombCard");
    for (int i = 0; i < 3; ++i)
        skills._skillCards.emplace_back(AddSkillCard(row, "SkillCard" + std::to_string(i + 1)));
}

} // namespace VJ
