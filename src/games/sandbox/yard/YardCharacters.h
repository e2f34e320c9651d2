#pragma once

#include "engine/scene/SceneObject.h"

#include <string>

namespace Drune {
class AttackModule;
class CharacterMain;
class EquipmentModule;
class HealthModule;
class ItemInventoryModule;
} // namespace Drune

namespace Yard {

class YardFighter;

/// Who a character of the yard is and how strong.
struct CharacterSpec {
    std::string Name;
    /// "player" or "enemy": the colours of its team.
    std::string Team;
    int TeamID = 0;
    /// Empty for one whose items are not stored.
    std::string CharacterID;
    double MaxHP = 50.0;
    double Speed = 3.5;
    double Damage = 30.0;
    double Range = 1.6;
    double Reload = 1.0;
    double CritChance = 0.0;
    /// Owns an axe for trees.
    bool Woodcutter = false;
    /// Owns armour and wears it.
    bool Armoured = false;
};

/// A character with all seven modules, its look turned to face along +z, an animator, a body to be tapped and hit,
/// a sword by default and the items of its spec, joined to the effects system when it starts. Its `CharacterMain` is
/// added last, so that it finds every module.
struct YardCharacter {
    Engine::SceneObject& Root;
    Drune::CharacterMain& Main;
    Drune::HealthModule& Health;
    Drune::AttackModule& Attack;
    Drune::EquipmentModule& Equipment;
    Drune::ItemInventoryModule& Items;
    YardFighter& Fighter;
};

/// `extra` adds what this character has beyond the common modules before its `CharacterMain` is added.
YardCharacter AddCharacter(Engine::SceneObject& parent, const CharacterSpec& spec, Engine::Vec3 at,
                           const std::function<void(Engine::SceneObject&)>& extra = {});

} // namespace Yard
