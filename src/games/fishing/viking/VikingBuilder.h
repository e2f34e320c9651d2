#pragma once

#include "engine/scene/RectTransform.h"
#include "games/fishing/Namespaces.h"

namespace Engine {
class Animator;
}

namespace _Fishing {

class EnemySpawner;
class PlayerViking;

/// The tables of the viking, the goblins, the levels and the upgrades. Before the first scene.
void RegisterCombatContent();

/// The viking on the shore at `position`, facing the enemies that come from +x: the model, its throws and deaths,
/// the axes in his hands and the health bar over his head. His stats come from content/fishing/viking.json.
PlayerViking& AddViking(SceneObject& parent, Vec3 position, EnemySpawner& spawner);

/// The counters of food and ammunition with their warnings, and the row of bonus axes, at the top of a screen.
/// About 300 high from the top edge.
void AddVikingHud(RectTransform& top, PlayerViking& viking);

/// The animation clips of the viking's model: "Idle", "ThrowLeft" and "ThrowRight" (the release is the event
/// "AttackMoment" at 0.25 s, before 0.4 s so that the quickest attack pause still lets a throw finish), "Die1", "Die2".
void AddVikingClips(Animator& animator);

} // namespace _Fishing
