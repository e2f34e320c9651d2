/*
 * Checks sound recipes in two ways: each clip is examined for itself, and the names that game
 * sources play are matched against the clips on hand. Those names come from scanning the source
 * text with a pattern, so a name put together at run time is seen only if a check adds it itself,
 * as is done for weapons.
 */
#include "content_check/Sounds.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "games/kitbag/config/QXPlaceableName.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>

namespace ContentCheck {
using namespace Engine;

namespace {

constexpr const char* Folder = "kitbag/sounds";
/// The sounds of the shared screens, which each game that shows them plays from its own folder or this one.
constexpr std::array CleanFolders{Folder, "widgets/sounds", "fishing/sounds", "road_duel/sounds"};

void CollectPlayedNames(const std::filesystem::path& source, std::set<std::string>& names) {
    // The name must be a literal right after the bracket or the equals sign: PlayClip("Click")
    // yields Click, while a variable there is passed over.
    static const std::regex played(R"re((?:PlayClip\(|PlayVaried\(|\.Sound = )"(\w+)")re");
    std::ifstream file(source);
    std::smatch match;
    // At most one name comes from a line, the first match. Every match holds a quote, so the cheap
    // test for one loses nothing.
    for (std::string line; std::getline(file, line);)
        if (line.find('"') != line.npos && std::regex_search(line, match, played))
            names.insert(match[1]);
}

std::set<std::string> PlayedNames(const std::filesystem::path& sources) {
    std::set<std::string> names;
    // The iterator below would throw on a missing folder; here that means no names.
    if (!std::filesystem::exists(sources))
        return names;
    for (const auto& file : std::filesystem::recursive_directory_iterator(sources))
        if (file.is_regular_file())
            CollectPlayedNames(file, names);
    return names;
}

} // namespace

int EverySoundIsClean() {
    int count = 0;
    for (const char* folder : CleanFolders) {
        // Made anew for each folder, so two folders may share a name; a repeat within one is
        // reported but counted once.
        std::set<std::string> names;
        for (const AudioClip& clip : AudioClip::AllIn(folder)) {
            if (const std::optional<std::string> flaw = clip.FindFlaw())
                Log::Error("content/{}: {}", clip.Path(), *flaw);
            if (!names.insert(clip.Name()).second)
                Log::Error("content/{}: another recipe has the same name", clip.Path());
        }
        count += int(names.size());
    }
    return count;
}

int SoundsInCodeExist(const std::filesystem::path& sources) {
    const std::vector<AudioClip> clips = AudioClip::AllIn(Folder);
    std::set<std::string> names = PlayedNames(sources);
    // A weapon named Axe needs the sound AxeHit. The set keeps it single if the code plays it by
    // name too.
    for (const Kitbag::QXPlaceableName weapon : Kitbag::NamesWhere(Kitbag::IsWeaponName))
        names.insert(NameOf(weapon) + "Hit");
    for (const std::string& name : names)
        if (std::ranges::count(clips, name, &AudioClip::Name) == 0)
            Log::Error("content/{}: no recipe for the sound \"{}\"", Folder, name);
    return int(names.size());
}

int FishingSoundsInCodeExist(const std::filesystem::path& sources) {
    std::vector<AudioClip> clips = AudioClip::AllIn("fishing/sounds");
    std::ranges::move(AudioClip::AllIn("widgets/sounds"), std::back_inserter(clips));
    const std::set<std::string> names = PlayedNames(sources);
    for (const std::string& name : names)
        if (std::ranges::count(clips, name, &AudioClip::Name) == 0)
            Log::Error("content/fishing/sounds: no recipe for the sound \"{}\"", name);
    return int(names.size());
}

} // namespace ContentCheck
