/*
 * Looks for text faults from both sides: it goes through the translation sheets cell by cell, and
 * it gathers keys from JSON tables, built scenes and C++ sources to ask whether each has a text. A
 * fault is logged and not returned, so a check carries on to the next cell or key, and what it
 * returns is a count.
 */
#include "content_check/Texts.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Content.h"
#include "engine/core/Strings.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "engine/text/Fonts.h"
#include "framework/localization/CsvReader.h"
#include "framework/localization/Translator.h"
#include "games/kitbag/config/QXWaveConfig.h"
#include "games/kitbag/config/ServicesConfig.h"
#include "games/kitbag/config/Tables.h"
#include "games/kitbag/loader/ConsentPopup.h"
#include "games/kitbag/menu/QXWorldUI.h"
#include "games/kitbag/scenes/battle/BattleScene.h"
#include "games/kitbag/scenes/loader/LoaderScene.h"
#include "games/kitbag/scenes/menu/MenuScene.h"

#include <fstream>
#include <regex>

namespace ContentCheck {
using namespace Kitbag;

namespace {

using Strings = std::vector<std::string>;

/// What the pattern's first group matches.
Strings FindAll(const std::string& text, const std::regex& pattern) {
    // The 1 picks the first group, so a pattern given here needs one; the empty braces make the
    // end iterator.
    return {std::sregex_token_iterator(text.begin(), text.end(), pattern, 1), {}};
}

/// Sorted, since a translation may need them in another order.
Strings PlaceholdersAndTags(const std::string& text) {
    // Whole tags and placeholders are tried before single brackets, so a bracket left unpaired is
    // found as well and counts as a difference. "{1} of {0}" gives {0}, {1} once sorted.
    static const std::regex Pattern("(<[^<>]*>|\\{[^{}]*\\}|[<>{}])");
    Strings found = FindAll(text, Pattern);
    std::ranges::sort(found);
    return found;
}

void CheckGlyphs(const std::string& place, const std::string& text) {
    for (char32_t code : Fonts::MissingCharacters(text))
        Log::Error("{}: no font has the character U+{:04X}", place, unsigned(code));
}

void CheckCell(const std::string& place, const std::string& text, const std::string& english) {
    if (Trim(text).empty())
        Log::Error("{}: the cell is empty", place);
    else if (PlaceholdersAndTags(text) != PlaceholdersAndTags(english))
        Log::Error("{}: the placeholders or tags differ from the English ones", place);
    CheckGlyphs(place, text);
}

void CheckColumns(const std::string& place, const Strings& header) {
    const auto& offered = Tables::ServiceSettings().Languages;
    for (const auto& [code, name] : offered)
        if (std::ranges::count(header, code) == 0)
            Log::Error("{}: the column {} is missing", place, code);
    // Column 0 holds the keys, so the languages start at 1.
    for (std::size_t column = 1; column < header.size(); ++column)
        if (!offered.Contains(header[column]))
            Log::Error("{}: {} is not among the Languages of services.json", place, header[column]);
}

/// A row of the wrong length has been reported as the sheet was loaded.
void CheckSheet(const std::string& path) {
    const std::string text = Content::ReadText(path);
    CsvReader csv(text, "content/" + path);
    const Strings header = csv.NextRow();
    CheckColumns(csv.Place(), header);
    // An empty row marks the end. A row whose length differs from the header's is skipped, as its
    // cells could not be matched to languages and header[column] could run out of range.
    for (Strings row = csv.NextRow(); !row.empty(); row = csv.NextRow())
        for (std::size_t column = 1; row.size() == header.size() && column < row.size(); ++column)
            CheckCell(fmt::format("{}: {}", csv.Place(), header[column]), row[column],
                      Localization::GetTranslation(row.front(), "EN"));
}

/// Gives the number of keys that it looked at.
int CheckKeys(const std::string& place, const Strings& keys) {
    for (const std::string& key : keys)
        if (!Localization::KeyExist(key))
            Log::Error("{}: there is no text \"{}\"", place, key);
    return int(keys.size());
}

int CheckTranslators(const SceneObject& root) {
    int count = 0;
    for (Translator* translator : root.GetAllInChildren<Translator>(Search::IncludeInactive))
        if (!translator->key.empty())
            count += CheckKeys(translator->Object().Path(), {translator->key});
    return count;
}

bool SomeKeyBeginsWith(const std::string& start) {
    return std::ranges::any_of(Localization::TranslationKeys(),
                               [&](const std::string& key) { return key.starts_with(start); });
}

/// Leaves out the stems to which code appends an ending.
Strings KeysInSource(const std::filesystem::path& file) {
    // Takes quoted literals that start with a capital and have at least one dot, such as
    // "Menu.Play".
    static const std::regex DottedLiteral(R"re("([A-Z]\w*(?:\.\w+)+)")re");
    std::ifstream stream(file);
    Strings keys = FindAll({std::istreambuf_iterator(stream), {}}, DottedLiteral);
    // Suppose the sheets hold Menu.Play and Shop.Item.Name. "Menu.Plya" is kept, and later
    // reported, since some key begins with "Menu."; "File.Open" goes, as no key begins with
    // "File."; "Shop.Item" goes, as "Shop.Item." begins a longer key.
    std::erase_if(keys, [](const std::string& literal) {
        return !SomeKeyBeginsWith(literal.substr(0, literal.find('.') + 1)) || SomeKeyBeginsWith(literal + '.');
    });
    return keys;
}

} // namespace

int TextsAreTranslated() {
    for (const std::string& path : Content::List("kitbag/texts", ".csv"))
        Guarded([&] { CheckSheet(path); });
    // These names stand in services.json and not in a sheet, so their glyphs are checked apart.
    for (const auto& [code, name] : Tables::ServiceSettings().Languages)
        CheckGlyphs("content/kitbag/services.json: " + code, name);
    return int(Localization::TranslationKeys().size());
}

int KeysInTablesExist() {
    // Matches string fields whose name ends in Key or is PrettyName. An empty value does not
    // match, so it is neither reported nor counted.
    static const std::regex KeyField(R"re("(?:\w*Key|PrettyName)"\s*:\s*"([^"]+)")re");
    int count = 0;
    for (const std::string& path : Content::List("kitbag", ".json"))
        count += CheckKeys("content/" + path, FindAll(Content::ReadText(path), KeyField));
    // A world's name key is worked out from WorldName, so the pattern above cannot be relied on to
    // find it.
    for (const QXWaveConfig& world : Tables::Worlds())
        count += CheckKeys("content/kitbag/worlds", {QXWorldUI::NameKey(world.WorldName)});
    return count;
}

int KeysInScenesAndTemplatesExist() {
    // The search at the end sees only what hangs under the prototype root by then, so templates,
    // scenes and popup have to be made first.
    for (Template<>* source : Assets::LoadAll<Template<>>(Assets::Paths()))
        source->Prototype();
    for (auto* build : {BuildLoaderScene, BuildMenuScene, BuildBattleScene})
        build(Scenes::PrototypeRoot().AddChild("Scene"));
    AddConsentPopup(Scenes::PrototypeRoot());
    return CheckTranslators(Scenes::PrototypeRoot());
}

int KeysInCodeExist(const std::filesystem::path& sources) {
    int count = 0;
    for (const auto& file : std::filesystem::recursive_directory_iterator(sources))
        if (file.is_regular_file())
            count += CheckKeys(file.path().string(), KeysInSource(file));
    return count;
}

} // namespace ContentCheck
