#include "games/kitbag/tutorial/QXFTUELoader.h"

#include "games/kitbag/config/QXWaveConfig.h"
#include "games/kitbag/menu/QXMainMenu.h"
#include "games/kitbag/menu/QXWorldSelectorUI.h"
#include "games/kitbag/tutorial/QXFTUEManager.h"

namespace Kitbag {
namespace {

/// Until the menu has counted the worlds, none is taken for a repetition.
constexpr int UncountedWorlds = 99;

} // namespace

bool QXFTUELoader::Init() const {
    if (QXFTUEManager::Completed())
        return false;
    QXMainMenu::Init();
    const auto world = std::make_shared<QXWaveConfig>(*_firstWorldConfig);
    world->StaticIndex = 0;
    QXWorldSelectorUI::WorldConfigsStatic.push_back(world);
    QXWorldSelectorUI::CurrentWaveConfig = world;
    QXWorldSelectorUI::SetCurrentWorldIndex(0);
    QXWorldSelectorUI::InitialWorldCount = UncountedWorlds;
    return true;
}

} // namespace Kitbag
