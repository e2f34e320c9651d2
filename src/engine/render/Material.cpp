/*
 * Stores named floats and colours and boils them down to one `Effects` value. Every change made
 * through `SetFloat` or `SetColor` ends in `UpdateEffects`, so `GetEffects` only hands out a
 * finished result without looking up names. Keywords are floats too, on when not 0.
 */
#include "engine/render/Material.h"

#include "engine/core/Math.h"

namespace Engine {
namespace {

SharedMaterial MaterialWith(std::string_view name) {
    SharedMaterial material = Material::Make();
    material->SetFloat(name, 1.f);
    return material;
}

/// Looks without making a string of the name, since tweens come by every frame.
template <class Map>
auto* FindIn(Map& map, std::string_view name) {
    const auto entry = std::ranges::find_if(map, [name](const auto& candidate) { return candidate.first == name; });
    return entry == map.end() ? nullptr : &entry->second;
}

template <class Value>
void SetIn(OrderedMap<std::string, Value>& map, std::string_view name, Value value) {
    // Only a name that is new to the map costs a string.
    Value* known = FindIn(map, name);
    (known ? *known : map[std::string(name)]) = value;
}

} // namespace

const SharedMaterial& Material::Grey() {
    // One material serves all callers, so a change to it shows wherever it is used.
    static const SharedMaterial grey = MaterialWith("_GreyscaleBlend");
    return grey;
}

const SharedMaterial& Material::Additive() {
    static const SharedMaterial additive = MaterialWith("ADDITIVE_ON");
    return additive;
}

SharedMaterial Material::MakeLit() {
    SharedMaterial material = Make();
    // A colour never set reads as white, and `UpdateEffects` ignores an emission colour that is
    // not stored.
    material->SetColor("_EmissionColor", Colors::Black);
    return material;
}

bool Material::HasProperty(std::string_view name) const {
    return FindIn(_floats, name) || FindIn(_colors, name);
}

float Material::GetFloat(std::string_view name) const {
    const float* value = FindIn(_floats, name);
    return value ? *value : 0.f;
}

void Material::SetFloat(std::string_view name, float value) {
    SetIn(_floats, name, value);
    UpdateEffects();
}

Color Material::GetColor(std::string_view name) const {
    const Color* color = FindIn(_colors, name);
    return color ? *color : Colors::White;
}

void Material::SetColor(std::string_view name, Color color) {
    SetIn(_colors, name, color);
    UpdateEffects();
}

void Material::SetTextureOffset(Vec2 offset) {
    // Stored without an update, since the `SetFloat` for y that follows refreshes the effects for
    // both.
    SetIn(_floats, "_TextureOffsetX", offset.x);
    SetFloat("_TextureOffsetY", offset.y);
}

void Material::UpdateEffects() {
    // Fading scales the tint's alpha: a `_FadeAmount` of 0.25 leaves 0.75 of it. Emission needs
    // its keyword, a `_UseEmission` other than 0 and a stored colour; if one is missing, it is
    // black.
    _effects = {.Tint = GetColor() * Colors::White.WithAlpha(1.f - Clamp01(GetFloat("_FadeAmount"))),
                .Flash = GetFloat("_HitEffectBlend"),
                .Glow = IsKeywordEnabled("GLOW_ON") ? GetFloat("_Glow") : 0.f,
                .Grey = GetFloat("_GreyscaleBlend"),
                .Shine = IsKeywordEnabled("SHINE_ON") ? GetFloat("_ShineLocation") : 0.f,
                .IsAdditive = IsKeywordEnabled("ADDITIVE_ON"),
                .Offset = TextureOffset(),
                .ClipTop = Clamp01(GetFloat("_ClipUvUp")),
                .ScrollSpeed = GetFloat("_TextureScrollXSpeed"),
                .Emission =
                    IsKeywordEnabled("_EMISSION") && GetFloat("_UseEmission") != 0.f && HasProperty("_EmissionColor")
                        ? GetColor("_EmissionColor")
                        : Colors::Black};
}

} // namespace Engine
