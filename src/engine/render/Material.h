#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Ref.h"

#include <memory>
#include <string>

namespace Engine {

/// What a material does to the quads drawn with it.
struct Effects {
    Color Tint;
    float Flash = 0.f;
    float Glow = 0.f;
    float Grey = 0.f;
    /// Where a bright band crosses the sprite, from 0 to 1; beyond those it is out of sight.
    float Shine = 0.f;
    bool IsAdditive = false;
    /// How far the pattern is shifted, in sprite sizes.
    Vec2 Offset{0.f};
    float ClipTop = 0.f;
    float ScrollSpeed = 0.f;
    /// Light of a mesh's own.
    Color Emission = Colors::Black;
};

/// Named values that change how sprites and images are drawn. Any name can be stored; these have an effect:
///
///     "_HitEffectBlend"       towards white, 0 to 1
///     "_Glow"                 brighter, with the keyword "GLOW_ON"
///     "_ShineLocation"        a band of light, with the keyword "SHINE_ON"
///     "_GreyscaleBlend"       towards grey, 0 to 1
///     "_ClipUvUp"             the share that is cut off from the top
///     "_TextureScrollXSpeed"  sprite widths a second; positive moves the pattern left
///     "_TextureOffsetX", "_TextureOffsetY"
///                             a shift of the pattern in sprite sizes, repeating; positive moves it left or down
///     "_FadeAmount"           towards invisible, 0 to 1
///     "_Color"                a tint
///     "ADDITIVE_ON"           adds light instead of covering
///     "_EmissionColor"        a mesh's own light, while "_UseEmission" is 1 and the keyword "_EMISSION" is on
class Material : public Tracked {
public:
    static std::shared_ptr<Material> Make() { return std::make_shared<Material>(); }
    /// Shared by everything that is greyed out.
    static const std::shared_ptr<Material>& Grey();
    static const std::shared_ptr<Material>& Additive();
    /// For meshes: it has an emission colour, black until set.
    static std::shared_ptr<Material> MakeLit();

    /// Whether a float, colour or keyword of that name was ever set.
    bool HasProperty(std::string_view name) const;

    /// 0 when never set.
    float GetFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    /// White when never set.
    Color GetColor(std::string_view name = "_Color") const;
    void SetColor(std::string_view name, Color color);
    void SetColor(Color color) { SetColor("_Color", color); }
    /// The shift of a repeating pattern, as `_TextureOffsetX` and `_TextureOffsetY`.
    Vec2 TextureOffset() const { return {GetFloat("_TextureOffsetX"), GetFloat("_TextureOffsetY")}; }
    void SetTextureOffset(Vec2 offset);
    bool IsKeywordEnabled(std::string_view keyword) const { return GetFloat(keyword) != 0.f; }
    void EnableKeyword(std::string_view keyword) { SetFloat(keyword, 1.f); }
    void DisableKeyword(std::string_view keyword) { SetFloat(keyword, 0.f); }

    const Effects& GetEffects() const { return _effects; }

private:
    void UpdateEffects();

    OrderedMap<std::string, float> _floats;
    OrderedMap<std::string, Color> _colors;
    Effects _effects;
};

using SharedMaterial = std::shared_ptr<Material>;

} // namespace Engine
