/*
 * Turns names into light handles that share one SpriteArt per name, held in a table that grows and
 * never shrinks. Making a handle reads no file; the first question about size, pivot, border or
 * points loads the drawing. An empty handle has no art, so its size is zero, while Art() falls
 * back to the white square.
 */
#include "engine/render/Sprite.h"

#include "engine/core/Record.h"
#include "engine/render/SpriteArt.h"

#include <map>

namespace Engine {
namespace {

std::map<std::string, SpriteArt, std::less<>>& Arts() {
    static std::map<std::string, SpriteArt, std::less<>> arts;
    return arts;
}

// A map never moves its entries, so the pointer stays valid as more names arrive. One entry per
// name also lets handles be compared by pointer alone.
SpriteArt* Intern(std::string_view name) {
    const auto known = Arts().find(name);
    return &(known != Arts().end() ? known : Arts().emplace(name, std::string(name)).first)->second;
}

} // namespace

Sprite::Sprite(std::string_view name) : _art(name.empty() ? nullptr : Intern(name)) {}

Sprite Sprite::White() {
    return SpriteArt::WhiteName;
}

Sprite Sprite::SoftDot() {
    return SpriteArt::SoftDotName;
}

std::vector<Sprite> Sprite::Named() {
    std::vector<Sprite> sprites;
    for (const auto& [name, art] : Arts())
        sprites.emplace_back(name);
    return sprites;
}

const std::string& Sprite::Name() const {
    static const std::string none;
    return _art ? _art->Name : none;
}

Sprite Sprite::With(std::string_view variant) const {
    return _art ? Sprite(_art->Name + '@' + std::string(variant)) : Sprite();
}

bool Sprite::IsBroken() const {
    return _art && _art->IsBroken();
}

Vec2 Sprite::Size() const {
    return _art ? _art->Document().Size : Vec2(0.f);
}

float Sprite::PixelsPerUnit() const {
    return Art().Document().PixelsPerUnit;
}

Vec2 Sprite::Pivot() const {
    // SVG counts y from the top, the result from the bottom: pivot (10, 10) in a 40 by 40 drawing
    // gives (0.25, 0.75).
    const SvgDocument& document = Art().Document();
    return {document.Pivot.x / document.Size.x, 1.f - document.Pivot.y / document.Size.y};
}

SpriteBorder Sprite::Border() const {
    return Art().Document().Border;
}

Vec2 Sprite::Point(std::string_view name) const {
    const SvgDocument& document = Art().Document();
    const Vec2* point = document.Points.Find(std::string(name));
    // With the pivot at (20, 20) and 20 units to a world unit, a point at (30, 10) gives (0.5,
    // 0.5).
    return point ? (*point - document.Pivot) * Vec2(1.f, -1.f) / document.PixelsPerUnit : Vec2(0.f);
}

void Sprite::Transfer(Record& record) {
    std::string name = Name();
    record.Value(name);
    if (record.IsReading())
        *this = Sprite(name);
}

const SpriteArt& Sprite::Art() const {
    return _art ? *_art : *White()._art;
}

} // namespace Engine
