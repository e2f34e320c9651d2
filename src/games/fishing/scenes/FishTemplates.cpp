/*
 * Makes the recipes from which fish and floating items are spawned later: each function returns a
 * closure that builds one object tree under a given parent. A fish has two animators on separate
 * nodes, one on the pivot for facing and one on the model for the wag, so that a turn and a wag
 * never write the same rotation. Items share one generic recipe and differ in component, model,
 * glint and amount. The closures copy their configuration, so they don't depend on the caller's
 * object staying alive.
 */
#include "games/fishing/scenes/FishTemplates.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/render/Model.h"
#include "engine/render/ParticleSystem.h"
#include "games/fishing/lake/BaseCollectible.h"
#include "games/fishing/lake/Fish.h"
#include "games/fishing/lake/LakeConfig.h"
#include "games/fishing/scenes/Layers.h"
#include "games/fishing/scenes/WaterEffects.h"

namespace _Fishing {
namespace {

// glm takes Euler angles in radians, while the clips here are written in degrees.
Quat Turn(Vec3 degrees) {
    return Quat(glm::radians(degrees));
}

/// A wag of the tail and a sway of the body, `beats` times a second.
AnimationClip Wag(const char* name, float beats, float tail, float sway) {
    // One beat is one loop: 2.5 beats a second give a clip of 0.4 s with the opposite swing at 0.2
    // s. The first and last keys are equal, so the loop closes without a jump, and the body turns
    // against the tail.
    const float length = 1.f / beats;
    return AnimationClip(name, length, Wrap::Loop)
        .Turn("body/tail", {{0.f, Turn({0.f, -tail, 0.f})},
                            {length * 0.5f, Turn({0.f, tail, 0.f})},
                            {length, Turn({0.f, -tail, 0.f})}})
        .Turn("body", {{0.f, Turn({0.f, sway, 0.f})},
                       {length * 0.5f, Turn({0.f, -sway, 0.f})},
                       {length, Turn({0.f, sway, 0.f})}});
}

void AddBodyClips(Animator& animator) {
    animator.AddState(Wag(Fish::Swim, 2.5f, 25.f, 5.f));
    animator.AddState(Wag(Fish::Idle, 6.f, 35.f, 8.f));
    // On the ice: it lies on its side and flaps.
    animator.AddState(
        AnimationClip(Fish::GroundIdle, 0.3f, Wrap::Loop)
            .Turn("body",
                  {{0.f, Turn({0.f, 0.f, 80.f})}, {0.15f, Turn({0.f, 15.f, 90.f})}, {0.3f, Turn({0.f, 0.f, 80.f})}}));
    // The body only bends while the pivot turns it about.
    const AnimationClip bend = Wag(Fish::TurnL2R, 4.f, 40.f, 12.f);
    animator.AddState(bend);
    // The bend suits both directions, so the second state is a copy under the other name. The
    // names are the same as on the pivot's animator, where they stand for the actual turn.
    AnimationClip back = bend;
    back.Name = Fish::TurnR2L;
    animator.AddState(back);
    animator.Play(Fish::Swim);
}

/// The turns flip the fish round, and hold it there until the next.
void AddTurnClips(Animator& animator) {
    // A clip without tracks: it leaves the pivot as it is until the first turn is played.
    animator.AddState(AnimationClip("Rest", 1.f));
    animator.AddState(
        AnimationClip(Fish::TurnL2R, 1.f)
            .Turn("", {{0.f, NoRotation}, {0.5f, Turn({0.f, 90.f, 0.f})}, {1.f, Turn({0.f, 180.f, 0.f})}}));
    // Runs on from 180 through 270 degrees to the full circle, which is no rotation again. The
    // middle key settles the direction, since two keys half a turn apart would leave it open.
    animator.AddState(
        AnimationClip(Fish::TurnR2L, 1.f)
            .Turn("", {{0.f, Turn({0.f, 180.f, 0.f})}, {0.5f, Turn({0.f, 270.f, 0.f})}, {1.f, NoRotation}}));
    animator.Play("Rest");
}

// Returns the base type so that items of different classes fit into one list. The name and model
// pointers are kept as they are, not copied as text, so pass string literals or other text that
// outlives the template.
template <class Item>
Template<BaseCollectible> ItemTemplate(const char* name, const char* model, Color glint,
                                       std::function<void(Item&)> fill) {
    return [name, model, glint, fill](SceneObject& parent) -> BaseCollectible& {
        SceneObject& root = parent.AddChild(name);
        root.SetLayer(Layers::Items);
        Item& item = root.Add<Item>();
        item._hookLayer = {Layers::Hook};
        item._floatDuration = 2.f;
        item._floatDistance = 0.25f;
        item._collectedParticle = WaterEffects::Pickup(glint);
        // Runs after the shared fields are set, so an item's own settings win over them.
        fill(item);
        SceneObject& look = Model::Instantiate(model, root);
        look.SetLocalScale(0.9f);
        auto& trigger = root.Add<SphereCollider>(0.55f);
        trigger.IsTrigger = true;
        // With a radius of 0.55 the sphere reaches from 0.2 below the item's origin to 0.9 above
        // it.
        trigger.Center = {0.f, 0.35f, 0.f};
        return item;
    };
}

} // namespace

Template<Fish> FishTemplate(const FishKind& kind) {
    return [kind](SceneObject& parent) -> Fish& {
        SceneObject& root = parent.AddChild("Fish" + kind.Kind);
        Fish& fish = root.Add<Fish>();
        fish.FoodCount = kind.Food;
        fish.AmmoCount = kind.Ammo;
        fish.Bonus = kind.Bonus;
        SceneObject& pivot = root.AddChild(Fish::TurnPivotName);
        Animator& turn = pivot.Add<Animator>();
        AddTurnClips(turn);
        fish._turnPivot = Ref(turn);
        SceneObject& model = Model::Instantiate("fishing/models/fish@" + kind.Kind, pivot);
        // Fish with a bonus are an eighth larger than the plain ones, 1.35 against 1.2.
        model.SetLocalScale(kind.Bonus == FishBonus::None ? 1.2f : 1.35f);
        model.SetLayer(Layers::Fish);
        AddBodyClips(model.Add<Animator>());
        // The collider sits on the model under the pivot, so it turns with the fish; the layer is
        // set on this same object for the hook to find.
        model.Add<BoxCollider>(Vec3(0.5f, 0.5f, 1.f));
        // The result is used without a check: every fish model must have a "body/mouth" node.
        fish._fishMouth = Ref<Transform>(*model.Find("body/mouth"));
        return fish;
    };
}

std::vector<Template<BaseCollectible>> LakeItemTemplates(const LakeItems& items) {
    // Each glints in the colour of the counter that it fills: axes, food and health.
    return {ItemTemplate<AmmoCollectible>("AmmoItem", "fishing/models/item_barrel", Color::Hex(0xffc531),
                                          [items](AmmoCollectible& item) { item._ammoAmount = items.Ammo; }),
            ItemTemplate<FoodCollectible>("FoodItem", "fishing/models/item_chest", Color::Hex(0xff7a2f),
                                          [items](FoodCollectible& item) { item._foodAmount = items.Food; }),
            ItemTemplate<HealthCollectible>("HealthItem", "fishing/models/item_bottle", Color::Hex(0x6fdc6a),
                                            [items](HealthCollectible& item) { item._healAmount = items.Health; })};
}

} // namespace _Fishing
