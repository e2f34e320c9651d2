/*
 * Registers the yard's items and the assets they refer to, and builds the pickup that offers a
 * bow. Item configs point to looks, the arrow and the bow's animations by path, so the pieces are
 * tied together by strings. Register must have run before a pickup is created from the template,
 * because the bow's config and look are fetched at that moment.
 */
#include "games/sandbox/yard/YardItems.h"

#include "engine/assets/Assets.h"
#include "engine/physics/Collider.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Model.h"
#include "framework/characters/Bullet.h"
#include "framework/characters/EquipableItemConfig.h"
#include "framework/characters/PickableEquipableItem.h"
#include "games/sandbox/Namespaces.h"
#include "games/sandbox/yard/YardAnimations.h"

namespace Yard::YardItems {
namespace {

using Feature = EquipableItemFeature::FeatureTypeEnum;

// Both the registration of a look and the items that use it take their path from here, which keeps
// the two in step: "Sword" becomes "Sandbox/Looks/Sword".
std::string LookPath(std::string_view item) {
    return "Sandbox/Looks/" + std::string(item);
}

/// The model of that name, as an item's look.
void RegisterLook(std::string_view item, std::string model) {
    // Both lambdas hold the model's name by value, since they run after this call has returned.
    Assets::Register<Template<>>(LookPath(item), [model] {
        return Template<>([model](SceneObject& parent) -> SceneObject& {
            return Model::Instantiate("sandbox/models/" + model, parent);
        });
    });
}

// The config carries the bare id as its name but is registered under a longer path: "Axe" is found
// at "Sandbox/Items/Axe".
void RegisterItem(std::string_view id, std::string category, std::vector<EquipableItemFeature> features) {
    EquipableItemConfig config;
    config.ItemName = std::string(id);
    config.CategoryName = std::move(category);
    config.SupportedFeatures = std::move(features);
    EquipableItemConfig::Register("Sandbox/Items/" + std::string(id), std::move(config));
}

Bullet& AddArrow(SceneObject& parent) {
    SceneObject& arrow = parent.AddChild("Arrow");
    arrow.Add<SphereCollider>(0.2f).IsTrigger = true;
    SceneObject& look = Model::Instantiate("sandbox/models/arrow", arrow);
    Bullet& bullet = arrow.Add<Bullet>();
    // The tip is found by its path inside the model, so renaming that node in the model breaks the
    // link.
    bullet._arrowTip = Ref<Transform>(look.Find("arrow/tip"));
    bullet._bulletSpeed = 12.f;
    bullet._bulletLife = 2.f;
    return bullet;
}

} // namespace

void Register() {
    RegisterLook(Sword, "sword");
    RegisterLook(Bow, "bow");
    RegisterLook(Axe, "axe");
    RegisterLook(Armour, "armour");
    Assets::Register<Template<>>(std::string(Arrow), [] { return Template<>(AddArrow); });
    Assets::Register<AnimationSet>(std::string(BowAnimations), [] { return YardAnimations::BowSet(); });
    RegisterItem(Sword, "Weapon", {{"Attachment", "Hand"}, {"Template", LookPath(Sword)}});
    RegisterItem(Bow, "Weapon",
                 {{"Attachment", "Hand"},
                  {"Template", LookPath(Bow)},
                  {"Bullet", std::string(Arrow)},
                  {"AnimationOverride", std::string(BowAnimations)}});
    RegisterItem(Axe, "Weapon", {{"Attachment", "Hand"}, {"Template", LookPath(Axe)}, {"ToolType", "Axe"}});
    // The armour's 25 hit points are marked as a fixed effect; the other features keep the default
    // type.
    RegisterItem(Armour, "Armour",
                 {{"Attachment", "Chest"}, {"Template", LookPath(Armour)}, {"MaxHP", "25", Feature::FixedEffect}});
}

Template<PickableEquipableItem> Pickup(std::function<void(SceneObject&)> decorate) {
    return Template<PickableEquipableItem>([decorate](SceneObject& parent) -> PickableEquipableItem& {
        SceneObject& pickup = Model::Instantiate("sandbox/models/pickup", parent);
        pickup.SetName("Pickup");
        pickup.Add<BlobShadow>().Size = {0.8f, 0.8f};
        pickup.Add<SphereCollider>(0.5f).IsTrigger = true;
        auto& item = pickup.Add<PickableEquipableItem>();
        item._itemContainer = Ref<Transform>(pickup.Find("base/holder"));
        const Template<>& bow = Assets::Load<Template<>>(LookPath(Bow));
        // One candidate and one rarity with a weight leave the random draw a single outcome, a bow
        // of normal rarity.
        item._randomList = {{EquipableItemConfig::GetFromName(Bow), bow}};
        item._rarityWeights = {{EquipmentRarity::Normal, 1.f}};
        // The decoration runs last, so it finds the collider and the item already in place. It may
        // be empty.
        if (decorate)
            decorate(pickup);
        return item;
    });
}

} // namespace Yard::YardItems
