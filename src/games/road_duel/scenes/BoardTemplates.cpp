/*
 * Builds the object trees that serve as templates for board cells and road items. Both carry a
 * child look for each hero theme, so one object can serve under any of them. BuildCell fills in
 * the references through which RQCell reaches its grass, springs, arrows and glow, and starts the
 * grass, springs and glow switched off. Both builders set the layer by which the match's queries
 * tell cells and items apart.
 */
#include "games/road_duel/scenes/BoardTemplates.h"

#include "engine/core/Strings.h"
#include "engine/physics/Collider.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "engine/render/Shapes.h"
#include "games/road_duel/Namespaces.h"
#include "games/road_duel/grid/RQCell.h"
#include "games/road_duel/grid/RQThemeSelector.h"
#include "games/road_duel/roads/RQConveyorItem.h"
#include "games/road_duel/scenes/MatchLayers.h"
#include "games/road_duel/scenes/ThemeLooks.h"

namespace RQ {
namespace {

// Also raises the point where items stand: 0.72 * 1.3 puts it 0.936 above the cell.
constexpr float SpringScale = 1.3f;
/// Where items stand: on a spring's pad.
constexpr float ItemPointHeight = 0.72f * SpringScale;

void AddGrass(SceneObject& cell, RQCell& component) {
    SceneObject& grass = cell.AddChild("Grass");
    component._grass1 = Model::Instantiate(ModelName("tile", RQTheme::Medieval, "grass"), grass);
    component._grass2 = Model::Instantiate(ModelName("tile", RQTheme::Medieval, "shade"), grass);
    grass.SetActive(false);
}

void AddSprings(SceneObject& cell, RQCell& component) {
    SceneObject& springs = cell.AddChild("Springs");
    component._springVisuals = springs;
    for (RQTheme theme : HeroThemes) {
        SceneObject& look = springs.AddChild(std::string(NameOf(theme)));
        // The selector carries the theme that its look belongs to, so it has to be set for each
        // child of the springs.
        look.Add<RQThemeSelector>().Theme = theme;
        // The Magical theme has a portal in place of a spring, under a model path of its own.
        const bool isPortal = theme == RQTheme::Magical;
        Model::Instantiate(isPortal ? "road_duel/models/portal" : ModelName("spring", theme), look)
            .SetName(isPortal ? "Portal" : "Spring");
        look.SetLocalScale(SpringScale);
    }
    springs.SetActive(false);
}

/// A light on the slot that a dragged tower would take.
void AddGlow(SceneObject& cell, RQCell& component) {
    // Built on the first call and then shared, so a board full of cells holds one glow mesh.
    static const SharedMesh pad = [] {
        auto mesh = std::make_shared<Mesh>();
        Shapes::Box(*mesh, {}, {2.8f, 0.08f, 2.8f});
        mesh->Finish();
        return mesh;
    }();
    SceneObject& glow = cell.AddChild("Glow", {0.f, 0.12f, 0.f});
    glow.Add<MeshRenderer>(pad, Color::Hex(0xfff27a, 0.7f));
    glow.SetActive(false);
    component._glow = glow;
}

} // namespace

RQCell& BuildCell(SceneObject& parent) {
    SceneObject& cell = parent.AddChild("Cell");
    RQCell& component = cell.Add<RQCell>();
    AddGrass(cell, component);
    for (RQTheme theme : HeroThemes) {
        SceneObject& road =
            AddThemeLook(cell, theme, ModelName("tile", theme, "road"), std::string(NameOf(theme)) + "Road");
        SceneObject& arrow = Model::Instantiate("road_duel/models/arrow", road, {0.f, 0.f, 0.f});
        arrow.SetName("Arrow");
        // The search includes inactive objects, since a theme's look may be switched off. A model
        // without a renderer leaves its theme out of the map, so a lookup has to allow for that.
        if (MeshRenderer* mesh = arrow.GetInChildren<MeshRenderer>(Search::IncludeInactive))
            component._arrowsByTheme[theme] = Ref(*mesh);
    }
    AddSprings(cell, component);
    component.ItemPoint = Ref<Transform>(&cell.AddChild("ItemPoint", {0.f, ItemPointHeight, 0.f}));
    component.TowerParent = Ref<Transform>(&cell.AddChild("TowerParent"));
    AddGlow(cell, component);
    // What a dragged tower finds beneath it.
    cell.Add<BoxCollider>(Vec3(3.f, 0.4f, 3.f), Vec3(0.f, -0.1f, 0.f));
    // The tower placement manager in the match scene is given this same layer as its _cellLayer. A
    // cell on another layer would not be found.
    cell.SetLayer(MatchLayers::Cells);
    return component;
}

RQConveyorItem& BuildConveyorItem(SceneObject& parent) {
    SceneObject& object = parent.AddChild("ConveyorItem");
    RQConveyorItem& item = object.Add<RQConveyorItem>();
    for (RQTheme theme : HeroThemes)
        AddThemeLook(object, theme, ModelName("item", theme), std::string(NameOf(theme))).SetLocalScale(1.7f);
    SphereCollider& trigger = object.Add<SphereCollider>(0.6f);
    // As a trigger it reports overlaps without pushing anything, so items pass through the towers'
    // ranges unhindered.
    trigger.IsTrigger = true;
    object.SetLayer(MatchLayers::Items);
    item._trigger = Ref<ColliderBase>(&trigger);
    BlobShadow& shadow = object.Add<BlobShadow>();
    shadow.Size = {2.f, 1.7f};
    shadow.GroundHeight = 0.14f;
    return item;
}

} // namespace RQ
