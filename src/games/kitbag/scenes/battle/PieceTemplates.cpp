/*
 * Supplies recipes for everything that can be put into the bag: cell tiles, heroes and weapons.
 * AddBackpack makes the part that heroes and weapons share, namely name, footprint, colliders and
 * a pivot for the visuals. AddHero and AddWeapon then build the pictures of every level in
 * advance, in lists indexed by level, so that a piece changes its look by switching between
 * objects. The footprint also picks the plate, so pieces of the same shape share their plate art.
 */
#include "games/kitbag/scenes/battle/PieceTemplates.h"

#include "engine/core/Format.h"
#include "engine/ui/Canvas.h"
#include "games/kitbag/bag/QXHeroBackpack.h"
#include "games/kitbag/bag/QXItemBackpack.h"
#include "games/kitbag/config/BagConfig.h"
#include "games/kitbag/config/Footprints.h"
#include "games/kitbag/config/GameArt.h"
#include "games/kitbag/config/QXHeroSkinType.h"
#include "games/kitbag/config/QXPlaceableRules.h"
#include "games/kitbag/config/Tables.h"
#include "games/kitbag/scenes/battle/BagEffects.h"
#include "games/kitbag/scenes/battle/BagParts.h"
#include "games/kitbag/scenes/battle/GridTemplates.h"
#include "widgets/Labels.h"

namespace Kitbag {

namespace {

// Depths within a piece, back to front.
constexpr float FillZ = -0.02f;
// A smaller z is nearer to the viewer, so the outline covers the fill but not the picture or the
// number.
constexpr float OutlineZ = -0.04f;
constexpr float PictureZ = -0.06f;
constexpr float NumberZ = -0.08f;

/// A weapon's flying copy is three times as large as its visual is locally. The holder more than undoes that, so that
/// the copies do not bury a full bag.
constexpr float HolderScale = 5.f;
/// The plate of a weapon that has not filled yet.
constexpr Color UnfilledTint = Color::Hex(0x777a9c);
constexpr Color TouchingTint = Color::Hex(0x4dff6a);
constexpr Color AloneTint = Color::Hex(0xff4a47);
constexpr Vec3 NumberOffset{-0.85f, -0.85f, NumberZ};
constexpr float NumberSize = 34.f;

// Builds the sprite's name from the footprint, so the art must be named by the same rule and in
// the same order of cells. The cells (0,0) and (1,0) give "plates/00-00-10".
Sprite PlateOf(const IPlaceable& piece) {
    std::string key = "plates/00";
    for (const Vec2i offset : piece.SizeOffsets())
        key += Format("-{0}{1}", offset.x, offset.y);
    return BagSprite(key);
}

Sprite AtLevel(Sprite sprite, int level) {
    return sprite.With(Format("level{0}", level));
}

/// The visuals turn and swell about the middle of the footprint.
template <class Backpack>
Backpack& AddBackpack(SceneObject& parent, QXPlaceableName name, QXCellType cellType) {
    SceneObject& root = parent.AddChild(NameOf(name));
    Backpack& piece = root.Add<Backpack>();
    piece._name = name;
    piece._cellTypeWhenPlaced = cellType;
    // Must come before the colliders, which are built from it, and before any call of PlateOf,
    // which reads the footprint back from the piece.
    piece._sizeOffsets = Tables::PieceFootprints().Of(name);
    piece._colliders = AddCellColliders(root, PlaceableLayer, piece._sizeOffsets);
    // The pivot is moved to the centre, so pictures below it are moved back by the same amount.
    // With the centre at x = 1, a visual at -1 ends up at the piece's origin.
    piece._visuals = root.AddChild("Visuals", piece.GetVisualCenter());
    piece._mergeParticle = MergeEffect();
    return piece;
}

/// Tells the levels apart for those who cannot go by the plate's colour.
void AddLevelNumber(SceneObject& parent, int level) {
    SceneObject& number = Canvas::AddWorld(parent, "Number", Vec2(2.f * NumberSize), PieceOrder).Object();
    number.SetLocalPosition(NumberOffset);
    // Levels count from 0 in the code and from 1 for the player.
    number.Add<Label>(std::to_string(level + 1), NumberSize);
}

// Makes one object for each level, MaxLevel included, so an index into the result is a level. None
// of them is hidden here.
std::vector<Ref<SceneObject>> AddHeroVisuals(QXHeroBackpack& hero, QXHeroSkinType skin) {
    std::vector<Ref<SceneObject>> visuals;
    for (int level = 0; level <= IPlaceable::MaxLevel; ++level) {
        SceneObject& visual = hero._visuals->Object().AddChild(Format("{0}{1}", skin, level), -hero.GetVisualCenter());
        const Sprite figure = Format("kitbag/art/heroes/figure@{0}@level{1}@{2}", hero.Name(), level, skin);
        AddPicture(visual, "Plate", AtLevel(PlateOf(hero), level), PieceOrder);
        AddPicture(visual, "Figure", figure, PieceOrder, Forward * PictureZ);
        AddLevelNumber(visual, level);
        visuals.push_back(visual);
    }
    return visuals;
}

QXHeroBackpack& AddHero(SceneObject& parent, QXPlaceableName name) {
    auto& hero = AddBackpack<QXHeroBackpack>(parent, name, QXCellType::Hero);
    // The three skins are all built along with the hero, so a change of skin needs no new objects.
    // A new skin needs its own list here.
    hero._visualsByLevel = AddHeroVisuals(hero, QXHeroSkinType::Player_Regular);
    hero._spaceVisualsByLevel = AddHeroVisuals(hero, QXHeroSkinType::Player_Space);
    hero._postApocalypticVisualsByLevel = AddHeroVisuals(hero, QXHeroSkinType::Player_PostApocalyptic);
    // Twice the centre is the end of the footprint opposite the origin, and one more unit on both
    // axes goes past it. A centre of (1,1) gives (3,3).
    hero._topRight = hero.Object().AddChild("TopRight", 2.f * hero.GetVisualCenter() + Vec3(1.f, 1.f, 0.f));
    return hero;
}

/// The plate and its fill stand beside the number, whose parent a flying copy hides: only the weapon flies.
void AddWeaponVisual(QXItemBackpack& weapon, SceneObject& holder, int level, const SharedMaterial& fillMaterial) {
    SceneObject& visual = holder.AddChild(Format("Level{0}", level));
    // Undoes the holder's scale, so that the picture keeps its size in the bag: 5 times 1/5 is 1.
    // The offset is divided too, as the holder multiplies it: a centre at x = 1 gives -0.2 here
    // and -1 in the piece.
    SceneObject& content = visual.AddChild("Content", -weapon.GetVisualCenter() / HolderScale);
    content.SetLocalScale(1.f / HolderScale);
    AddPicture(content, "Picture", WeaponPicture(weapon.Name(), level), PieceOrder, Forward * PictureZ);

    SceneObject& backing = content.AddChild("Backing");
    const Sprite plate = AtLevel(PlateOf(weapon), level);
    AddPicture(backing, "Plate", plate, PieceOrder).SetColor(UnfilledTint);
    // Overwritten for each level, so it ends up at the highest level's fill. All levels have the
    // same material, so what is set on that material shows on each of them.
    weapon._fill = AddPicture(backing, "Fill", plate, PieceOrder, Forward * FillZ);
    weapon._fill->SetMaterial(fillMaterial);
    AddLevelNumber(backing, level);
    weapon._visualsByLevel.push_back(visual);
}

SceneObject& AddOutline(QXItemBackpack& weapon, std::string name, Color tint) {
    // Hangs on the visuals and not on the scaled holder, which is why the centre is taken off
    // undivided below.
    SceneObject& outline = weapon._visuals->Object().AddChild(std::move(name), Forward * OutlineZ);
    AddPicture(outline, "Line", PlateOf(weapon).With("outline"), PieceOrder, -weapon.GetVisualCenter()).SetColor(tint);
    outline.SetActive(false);
    return outline;
}

QXItemBackpack& AddWeapon(SceneObject& parent, QXPlaceableName name) {
    auto& weapon = AddBackpack<QXItemBackpack>(parent, name, QXCellType::Item);
    SceneObject& holder = weapon._visuals->Object().AddChild("Levels");
    holder.SetLocalScale(HolderScale);
    // Made anew for each weapon. Shared by the levels of one piece, but not between pieces, which
    // fill independently.
    const SharedMaterial fillMaterial = Material::Make();
    for (int level = 0; level <= IPlaceable::MaxLevel; ++level)
        AddWeaponVisual(weapon, holder, level, fillMaterial);
    weapon._fillTime = BagConfig::Get().FillTimeOf(name);
    weapon._greenOutline = AddOutline(weapon, "GreenOutline", TouchingTint);
    weapon._redOutline = AddOutline(weapon, "RedOutline", AloneTint);
    return weapon;
}

} // namespace

// The order is cell tiles by level, then heroes, then weapons. The lambdas capture the name by
// value, since the loop variable is gone by the time a recipe is called.
std::vector<Template<IPlaceable>> PlaceableTemplates() {
    std::vector<Template<IPlaceable>> templates;
    for (const int level : QXPlaceableLevelRules::ValidLevels(QXPlaceableName::Cell))
        templates.emplace_back(CellTileTemplate(level));
    for (const QXPlaceableName name : NamesWhere(IsHeroName))
        templates.emplace_back([name](SceneObject& parent) -> Component& { return AddHero(parent, name); });
    for (const QXPlaceableName name : NamesWhere(IsWeaponName))
        templates.emplace_back([name](SceneObject& parent) -> Component& { return AddWeapon(parent, name); });
    return templates;
}

} // namespace Kitbag
