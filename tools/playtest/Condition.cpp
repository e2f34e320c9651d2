/*
 * Answers whether something the script asks about is true at the moment, and words what was seen
 * when it is not. The constructor parses the script's words in a fixed order: negation, then kind,
 * then the text or key. Kinds other than `stored` go through a table that pairs a function
 * gathering texts with one matching them, and Matches runs the two in turn. A stored key is looked
 * up in the stage's values instead. Nothing is cached, so each call looks afresh and may be
 * repeated while frames pass.
 */
#include "playtest/Condition.h"

#include "engine/core/Format.h"
#include "engine/core/Strings.h"
#include "engine/scene/Scenes.h"
#include "playtest/Sight.h"

namespace Playtest {

namespace {

using Texts = std::vector<std::string>;
constexpr std::size_t MostTextsShown = 20;

template <Journal::Kind kind>
Texts FromJournal(Stage& stage, std::string_view) {
    return stage.History.Of(kind);
}

Texts CurrentScene(Stage& stage, std::string_view) {
    stage.RequireGame();
    return {Scenes::CurrentPath()};
}

Texts VisibleTexts(Stage& stage, std::string_view) {
    stage.RequireGame();
    Texts texts;
    for (Sight::Text& text : Sight::Texts())
        texts.push_back(std::move(text.Shown));
    return texts;
}

// Objects whose path fits but that have no touch point are left out, so being in the scene is not
// enough to count as visible.
Texts VisiblePaths(Stage& stage, std::string_view pathEnd) {
    stage.RequireGame();
    Texts paths;
    for (SceneObject* object : Sight::ObjectsAt(pathEnd))
        if (Sight::TouchPoint(*object))
            paths.push_back(object->Path());
    return paths;
}

std::string ListOfLast(const Texts& texts) {
    // Keeps the newest texts: of 23, the first 3 are skipped and reported as "(3 earlier ones)",
    // and 20 are listed.
    const std::size_t skipped = texts.size() - std::min(texts.size(), MostTextsShown);
    std::string list = skipped > 0 ? fmt::format("\n    ({} earlier ones)", skipped) : "";
    for (std::size_t i = skipped; i < texts.size(); ++i)
        list += "\n    " + Quoted(texts[i]);
    return texts.empty() ? " none" : list;
}

/// Floats agree when they print alike, and a script may write a whole one as an integer.
bool Agree(const Store::Value& stored, const Store::Value& wanted) {
    const float* number = std::get_if<float>(&stored);
    // Without a stored float the comparison is exact in type too: a stored int 3 does not equal a
    // wanted float 3.
    if (!number || std::holds_alternative<std::string>(wanted))
        return stored == wanted;
    const int* whole = std::get_if<int>(&wanted);
    return ToText(*number) == ToText(whole ? float(*whole) : std::get<float>(wanted));
}

} // namespace

/// A kind of condition: the texts that it looks at, and what it takes to match one.
struct Condition::Subject {
    static const Subject& Named(const std::string& name);

    std::string_view Name;
    std::string_view Caption;
    Texts (*Look)(Stage& stage, std::string_view wanted);
    bool (*IsMatch)(std::string_view seen, std::string_view wanted);
};

const Condition::Subject& Condition::Subject::Named(const std::string& name) {
    static constexpr Subject Subjects[] = {
        {"scene", "the scene", CurrentScene, PathEndsWith},
        {"log", "log lines", FromJournal<Journal::Kind::Log>, Contains},
        {"text", "visible texts", VisibleTexts, Contains},
        {"visible", "visible objects of that name", VisiblePaths, PathEndsWith},
        {"sound", "sounds played", FromJournal<Journal::Kind::Sound>, PathEndsWith},
        {"report", "reports", FromJournal<Journal::Kind::Report>, Contains},
    };
    const Subject* subject = std::ranges::find(Subjects, name, &Subject::Name);
    if (subject == std::end(Subjects))
        Fail("unknown condition {}", Quoted(name));
    return *subject;
}

Condition::Condition(Stage& stage, Words& words) : _stage(stage), _isNegated(words.TakeIf("no")) {
    if (!words.TakeIf("stored"))
        _subject = &Subject::Named(words.Take("CONDITION"));
    _wanted = words.Take(_subject ? "the text to look for" : "KEY");
    // Looks for `within` on a copy of the words, so that it stays in place for the caller and is
    // not taken as the value.
    if (!_subject && !words.IsEmpty() && !Words(words).TakeIf("within"))
        _value = words.TakeValue();
}

bool Condition::Holds() const {
    // The comparison flips the result for `no`: with no matches, false differs from true and the
    // condition holds.
    return (_subject ? !Matches().empty() : IsStoredAsWanted()) != _isNegated;
}

std::string Condition::Seen() const {
    // A negated condition fails because of its matches, so those are listed; otherwise everything
    // looked at is.
    if (_subject)
        return fmt::format("{}:{}", _subject->Caption,
                           ListOfLast(_isNegated ? Matches() : _subject->Look(_stage, _wanted)));
    const Store::Values& values = _stage.StoredValues();
    return values.contains(_wanted) ? _wanted + " = " + Written(values.at(_wanted)) : "no stored key " + _wanted;
}

bool Condition::IsStoredAsWanted() const {
    const Store::Values& values = _stage.StoredValues();
    // Without a wanted value, the key's presence is enough.
    return values.contains(_wanted) && (!_value || Agree(values.at(_wanted), *_value));
}

std::vector<std::string> Condition::Matches() const {
    Texts texts = _subject->Look(_stage, _wanted);
    std::erase_if(texts, [this](const std::string& text) { return !_subject->IsMatch(text, _wanted); });
    return texts;
}

} // namespace Playtest
