#pragma once

#include "engine/scene/Lifecycle.h"
#include "framework/characters/AllegianceModule.h"
#include "framework/characters/CharacterMain.h"
#include "framework/characters/HealthModule.h"
#include "framework/characters/HungerModule.h"
#include "framework/characters/MovementModule.h"
#include "support/EngineTest.h"

namespace Drune {

inline std::shared_ptr<Effect> Bonus(const std::string& statId, double amount) {
    auto effect = std::make_shared<Effect>();
    effect->modifiers = {std::make_shared<Modifier>(Modifier{statId, amount, Modifier::Type::Fixed, {}})};
    return effect;
}

/// A character of 50 hit points and a speed of 2, with the four modules, built whole before it wakes.
class CharacterTest : public EngineTest {
protected:
    struct Character {
        CharacterMain* main;
        AllegianceModule* allegiance;
        HealthModule* health;
        HungerModule* hunger;
        MovementModule* movement;
    };

    /// `extra` adds to the object before it wakes.
    static Character AddCharacter(const std::string& name = "Hero", Vec3 position = Vec3(0.f),
                                  const std::function<void(SceneObject&)>& extra = {}) {
        Character character{};
        Lifecycle::Build([&] {
            SceneObject& object = NewObject(name);
            object.SetPosition(position);
            object.Add<Body3D>();
            // Added against their order, which the character restores.
            character.hunger = &object.Add<HungerModule>();
            character.allegiance = &object.Add<AllegianceModule>();
            character.health = &object.Add<HealthModule>();
            character.health->data.MaxHP = LevelStat({{0, 50.0}});
            character.movement = &object.Add<MovementModule>();
            character.movement->data.Speed = LevelStat({{0, 2.0}});
            if (extra)
                extra(object);
            character.main = &object.Add<CharacterMain>();
        });
        return character;
    }
};

} // namespace Drune
