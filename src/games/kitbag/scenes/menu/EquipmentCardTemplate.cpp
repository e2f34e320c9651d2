/*
 * Builds a square item card whose content is left for later. EquipmentCardTemplate returns
 * BuildCard itself, so each instantiation makes a new tree. The parts are added from back to
 * front, since later siblings are drawn over earlier ones: the veil dims the picture, while the
 * level tag and the corner marks stay clear above it.
 */
#include "games/kitbag/scenes/menu/EquipmentCardTemplate.h"

#include "widgets/Buttons.h"

namespace Kitbag {
namespace {

// Three marks share this corner, so they can be told apart only while at most one of them is
// shown.
constexpr Spot CornerMark = At(Anchor::TopRight, Vec2(-22.f), Vec2(56.f));

void AddPictures(DruneEquipableItem& card, RectTransform& visuals) {
    card.ItemBackground = AddImage(visuals, "Back", Stretched(), Skin("card", Hue::Slate));
    card.IconImage = AddIcon(visuals, "Icon", Stretched(20.f, 18.f, 20.f, 24.f), {});
}

void AddVeil(DruneEquipableItem& card, RectTransform& visuals) {
    card.NotMergingIndicators = {
        AddImage(visuals, "Veil", Stretched(), Skin("card", Hue::Slate), Palette::DarkPanel.WithAlpha(0.7f)).Object(),
        AddIcon(visuals, "OtherKind", Sized(60.f, 72.f), Skin("lock")).Object()};
    // Both parts of the veil start hidden, and they have to be switched together: the shade and
    // its lock are siblings, so neither hides the other.
    for (const Ref<SceneObject>& indicator : card.NotMergingIndicators)
        indicator->SetActive(false);
}

void AddLevel(DruneEquipableItem& card, RectTransform& visuals) {
    // The negative offset lets the tag hang 14 below the card's edge.
    const SignParts level = AddTag(visuals, "Level", BottomBand(-14.f, 56.f, 22.f), "", Hue::Slate);
    card.LevelSection = level.Root;
    card.LevelText = level.Text;
}

void AddCornerMarks(DruneEquipableItem& card, RectTransform& visuals) {
    card.CategoryBackground = AddIcon(visuals, "Category", At(Anchor::TopLeft, {22.f, -22.f}, Vec2(60.f)), {});
    // The mark is a child of its background and inset by 13, which leaves it 60 - 26 = 34 across.
    // Hiding the background hides it too.
    card.CategoryIcon = AddIcon(card.CategoryBackground->Object(), "Mark", Stretched(13.f), {});
    card.EquippedIndicator = AddIcon(visuals, "Equipped", CornerMark, Skin("check")).Object();
    card.SlotEmptyIndicator = AddIcon(visuals, "FitsEmptySlot", CornerMark, Skin("alert")).Object();
    card.SlotLesserRarityIndicator = AddIcon(visuals, "Improves", CornerMark, "kitbag/art/icons/upgrade").Object();
}

DruneEquipableItem& BuildCard(SceneObject& parent) {
    RectTransform& root = AddBox(parent, "ItemCard", Sized(EquipmentCardSize, EquipmentCardSize));
    RectTransform& visuals = AddBox(root, "Visuals");
    auto& card = root.Add<DruneEquipableItem>();
    card.RT = root;
    card.Visuals = visuals;
    // The page animates the root's scale, so it is the visuals that sink under the finger.
    card.OnItemClickedButton = MakePressable(visuals);
    AddPictures(card, visuals);
    AddVeil(card, visuals);
    AddLevel(card, visuals);
    AddCornerMarks(card, visuals);
    return card;
}

} // namespace

Template<DruneEquipableItem> EquipmentCardTemplate() {
    return BuildCard;
}

} // namespace Kitbag
