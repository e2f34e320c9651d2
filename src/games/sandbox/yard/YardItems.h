#pragma once

#include "engine/scene/Template.h"

#include <string_view>

namespace Drune {
class PickableEquipableItem;
}

namespace Yard::YardItems {

/// The ids of the item configs, which stored items name.
inline constexpr std::string_view Sword = "Sword";
inline constexpr std::string_view Bow = "Bow";
inline constexpr std::string_view Axe = "Axe";
inline constexpr std::string_view Armour = "Armour";
/// The bow's arrow, a bullet.
inline constexpr std::string_view Arrow = "Sandbox/Bullets/Arrow";
/// The bow brings its own attack, which shoots instead of striking.
inline constexpr std::string_view BowAnimations = "Sandbox/Animations/Bow";

/// The four items, their looks, the arrow and the bow's attack.
void Register();

/// What a fallen enemy leaves: a bow on a glowing disc. `decorate` may make it tappable.
Engine::Template<Drune::PickableEquipableItem> Pickup(std::function<void(Engine::SceneObject&)> decorate);

} // namespace Yard::YardItems
