/*
 * Writes the state of the game as plain text, one item per line. The screen dump needs a running
 * game and takes its labels and touchable objects from Sight and its buttons from the scene, while
 * the store and log dumps read what the stage holds.
 */
#include "playtest/Dump.h"

#include "engine/scene/Scenes.h"
#include "engine/ui/Ui.h"
#include "playtest/Sight.h"

namespace Playtest {

namespace {

std::string Pixels(Vec2 point, char separator = ',') {
    return fmt::format("{}{}{}", RoundToInt(point.x), separator, RoundToInt(point.y));
}

std::string PlaceOf(const SceneObject& element) {
    // Throws for an element without a visible rectangle, hence the check before buttons are
    // listed. A corner at 10, 20 with size 100 by 50 gives "[10,20 100x50]".
    const Rect rect = Ui::VisibleRect(element).value();
    return fmt::format("{} [{} {}]", element.Path(), Pixels(rect.Min), Pixels(rect.Size(), 'x'));
}

std::string_view StateOf(const Button& button) {
    // A button that is both is reported as disabled.
    return !button.IsLive() ? " disabled" : Sight::IsCovered(button.Object()) ? " covered" : "";
}

} // namespace

std::string DumpScreen(Stage& stage) {
    stage.RequireGame();
    std::string dump = fmt::format("scene {}\n", Quoted(Scenes::CurrentPath()));
    for (const Sight::Text& text : Sight::Texts())
        dump += fmt::format("label {} {}\n", PlaceOf(*text.Object), Quoted(text.Shown));
    for (const Button* button : Scenes::FindAll<Button>())
        if (Ui::VisibleRect(button->Object()))
            dump += fmt::format("button {}{}\n", PlaceOf(button->Object()), StateOf(*button));
    for (SceneObject* object : Sight::Touchables())
        dump += fmt::format("object {} [{}]\n", object->Path(), Pixels(Target::Of(*object).Point));
    return dump;
}

std::string DumpStore(Stage& stage) {
    std::string dump;
    for (const auto& [key, value] : stage.StoredValues())
        dump += fmt::format("{} = {}\n", key, Written(value));
    return dump;
}

std::string DumpLog(Stage& stage, std::size_t lastLines) {
    const std::vector<std::string>& lines = stage.History.Of(Journal::Kind::Log);
    std::string dump;
    // A span's last() must not be asked for more than there is; the default count thus yields the
    // whole log.
    for (const std::string& line : std::span(lines).last(std::min(lines.size(), lastLines)))
        dump += line + '\n';
    return dump;
}

} // namespace Playtest
