#include "games/kitbag/menu/QXWorldSelectorUI.h"

#include "framework/prefs/Prefs.h"
#include "games/kitbag/config/QXWaveConfig.h"
#include "games/kitbag/config/Tables.h"

namespace Kitbag {
namespace {

constexpr std::string_view LatestWorldUnlockedKey = "LatestWorldUnlocked";
constexpr std::string_view CurrentWorldIndexKey = "CurrentWorldIndex";
/// The tutorial's world never repeats.
constexpr int LoopStartIndex = 1;
/// Far beyond any honest progress; each world costs a card and a copy.
constexpr int HighestWorldIndex = 999;

int ReadIndex(std::string_view key, int highest) {
    const int stored = Prefs::GetInt(key);
    const int index = std::clamp(stored, 0, highest);
    if (index != stored) {
        Log::Warning("The stored {} {} is no world; using {}.", key, stored, index);
        Prefs::SetInt(key, index);
    }
    return index;
}

QXWaveConfig CopyOfWorld(int index) {
    const std::vector<QXWaveConfig>& configured = Tables::Worlds();
    const int loopLength = std::max(1, int(configured.size()) - LoopStartIndex);
    const int laps = index < int(configured.size()) ? 0 : (index - 1) / loopLength;
    const int original = std::min(index - laps * loopLength, int(configured.size()) - 1);
    QXWaveConfig world = configured.at(std::size_t(original));
    world.StaticIndex = index;
    world.LoopCount = laps;
    world.WorldName.append(std::size_t(laps), '+');
    return world;
}

} // namespace

int QXWorldSelectorUI::LatestWorldUnlocked() { return ReadIndex(LatestWorldUnlockedKey, HighestWorldIndex); }

void QXWorldSelectorUI::SetLatestWorldUnlocked(int index) {
    Prefs::SetInt(LatestWorldUnlockedKey, std::max(LatestWorldUnlocked(), index));
}

int QXWorldSelectorUI::CurrentWorldIndex() { return ReadIndex(CurrentWorldIndexKey, HighestWorldIndex); }

void QXWorldSelectorUI::SetCurrentWorldIndex(int index) { Prefs::SetInt(CurrentWorldIndexKey, index); }

void QXWorldSelectorUI::ListWorlds() {
    InitialWorldCount = int(Tables::Worlds().size());
    const int count = std::max(InitialWorldCount, LatestWorldUnlocked() + 2);
    WorldConfigsStatic.clear();
    for (int index = 0; index < count; ++index)
        WorldConfigsStatic.push_back(std::make_shared<QXWaveConfig>(CopyOfWorld(index)));
    CurrentWaveConfig = WorldConfigsStatic[std::size_t(ReadIndex(CurrentWorldIndexKey, count - 1))];
}

} // namespace Kitbag
