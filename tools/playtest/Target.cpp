/*
 * Resolves what a script calls a target into a point to touch. The name is parsed once from the
 * line, but looked up afresh at each Find, so it follows the scene as it changes. Candidates are
 * ranked, the lowest rank wins, and Target::Of makes the final check that the winner can be
 * touched.
 */
#include "playtest/Target.h"

#include "engine/core/Format.h"
#include "engine/core/Strings.h"
#include "engine/ui/Ui.h"
#include "playtest/Sight.h"

namespace Playtest {

namespace {

// Gives nothing for a word that is not two numbers, and the caller then takes it for the end of a
// path.
std::optional<Vec2> ParsePixel(std::string_view word) {
    const std::vector<std::string> numbers = Split(word, ",");
    if (numbers.size() != 2)
        return std::nullopt;
    const std::optional<float> x = ParseFloat(numbers[0]), y = ParseFloat(numbers[1]);
    return x && y ? std::optional(Vec2(*x, *y)) : std::nullopt;
}

/// Lower is better. A heading often repeats the words on its button, and the button is meant.
int RankOf(const Sight::Text& text, std::string_view wanted) {
    const bool isOnButton = text.Object->GetInParents<Button>() != nullptr;
    // The weights put exact words above all else: an exact label that is covered and on no button
    // scores 3, and still beats a partial match on an uncovered button, which scores 4.
    return 4 * (Trim(text.Shown) != wanted) + 2 * Sight::IsCovered(*text.Object) + !isOnButton;
}

} // namespace

Target Target::Of(SceneObject& object) {
    if (const std::optional<Vec2> point = Sight::TouchPoint(object))
        return {*point, object};
    Fail("{} is {}", Quoted(object.Path()), object.IsActive() ? "off screen or invisible" : "hidden");
}

TargetName::TargetName(Words& words) : _isText(words.TakeIf("text")) {
    // Asked before Take, which consumes the quotes. A quoted "1,2" is thus a name and not a pixel.
    const bool isBare = !words.NextIsQuoted();
    _name = words.Take("TARGET");
    if (isBare && !_isText)
        _pixel = ParsePixel(_name);
}

Target TargetName::Find() const {
    if (!_pixel)
        return _isText ? FindText() : FindObject();
    if (!Sight::Screen().Contains(*_pixel))
        Fail("{} is off screen", _name);
    return {*_pixel};
}

Target TargetName::FindText() const {
    std::vector<Sight::Text> texts = Sight::Texts();
    std::erase_if(texts, [this](const Sight::Text& text) { return !Contains(text.Shown, _name); });
    if (texts.empty())
        Fail("no visible label says {}", Quoted(_name));
    // Of equal ranks the first in the list wins.
    const auto best = std::ranges::min_element(texts, {}, [this](const auto& text) { return RankOf(text, _name); });
    return Target::Of(*best->Object);
}

Target TargetName::FindObject() const {
    const std::vector<SceneObject*> objects = Sight::ObjectsAt(_name);
    if (objects.empty())
        Fail("no object's path ends with {}", Quoted(_name));
    // Ranks 0 for uncovered, 1 for covered and 2 for untouchable. The touch point is tested first
    // because IsCovered throws without one. If all rank 2, Target::Of fails and says why.
    const auto rankOf = [](SceneObject* object) { return Sight::TouchPoint(*object) ? Sight::IsCovered(*object) : 2; };
    return Target::Of(**std::ranges::min_element(objects, {}, rankOf));
}

} // namespace Playtest
