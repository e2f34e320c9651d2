/*
 * Supplies the viking's fights with particle effects and a search by name through an object's
 * descendants. Burst returns a recipe that can be instantiated many times, while AddTrail builds
 * its object at once and leaves it inactive.
 */
#include "games/fishing/viking/CombatEffects.h"

namespace _Fishing::CombatEffects {

Template<> Burst(std::string name, std::vector<Color> colors, int count, float size) {
    const ParticleSettings settings{.sortingOrder = 20,
                                    .burst = count,
                                    .duration = 0.6f,
                                    .radius = size * 0.1f,
                                    .lifetime = {0.35f, 0.6f},
                                    .speed = {size * 1.2f, size * 2.4f},
                                    .size = {size * 0.18f, size * 0.32f},
                                    .drag = 3.f,
                                    .colors = std::move(colors),
                                    .fadeOut = 0.5f,
                                    .worldSpace = true,
                                    .billboard = true,
                                    .removeWhenDone = true};
    // Name and settings are captured by copy, since the template is used after this call has
    // returned.
    return [name, settings](SceneObject& parent) -> SceneObject& {
        SceneObject& burst = parent.AddChild(name);
        burst.Add<ParticleSystem>(settings);
        return burst;
    };
}

// At 40 dots a second living 0.25 seconds each, about ten are visible at a time.
ParticleSystem& AddTrail(SceneObject& parent, Color color) {
    SceneObject& trail = parent.AddChild("Trail");
    ParticleSystem& particles = trail.Add<ParticleSystem>(ParticleSettings{.sortingOrder = 10,
                                                                           .rate = 40.f,
                                                                           .loop = true,
                                                                           .lifetime = 0.25f,
                                                                           .size = {0.12f, 0.2f},
                                                                           .colors = {color},
                                                                           .fadeOut = 0.8f,
                                                                           .worldSpace = true,
                                                                           .billboard = true});
    trail.SetActive(false);
    return particles;
}

// The root's own name is not compared. Each child is tested before its subtree, and that subtree
// before the next sibling; without a match the result is null.
SceneObject* FindDeep(SceneObject& root, std::string_view name) {
    for (SceneObject* child : root.Children()) {
        if (child->Name() == name)
            return child;
        if (SceneObject* match = FindDeep(*child, name))
            return match;
    }
    return nullptr;
}

} // namespace _Fishing::CombatEffects
