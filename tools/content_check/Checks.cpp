/*
 * Sets out the content checks as one table, which main walks from top to bottom. An entry pairs
 * the subject to print with a function that logs faults and returns a count, so a check takes part
 * only by being listed.
 */
#include "content_check/Checks.h"

#include "content_check/Campaign.h"
#include "content_check/CampaignRules.h"
#include "content_check/Sounds.h"
#include "content_check/Texts.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/host/ContentFolder.h"
#include "engine/render/Model.h"
#include "engine/render/SpriteCatalog.h"
#include "games/road_duel/grid/RQGridValidator.h"
#include "games/road_duel/menu/RQLevels.h"

namespace ContentCheck {
using namespace Engine;

namespace {

// The count is of the paths listed, whether or not they load.
int EveryAssetLoads() {
    const std::vector<std::string> paths = Assets::Paths();
    for (const std::string& path : paths)
        Guarded([&] { Assets::Preload(path); });
    return int(paths.size());
}

// The sources must lie beside the content folder: for /game/content this gives
// /game/src/games/kitbag.
std::filesystem::path GameSources() {
    return RequireContentFolder().parent_path() / "src/games/kitbag";
}

// Run is a plain function pointer, so a lambda here may not capture and has to work out its folder
// when called.
constexpr Check AllChecks[] = {
    {"assets", EveryAssetLoads},
    {"worlds", WorldsAgreeWithOtherTables},
    {"campaign", CampaignKeepsItsRules},
    {"texts", TextsAreTranslated},
    {"keys in tables", KeysInTablesExist},
    {"keys in scenes", KeysInScenesAndTemplatesExist},
    {"keys in code", [] { return KeysInCodeExist(GameSources()); }},
    {"sprites", SpriteCatalog::CheckAll},
    {"sprites named by tables, scenes and code", SpriteCatalog::CheckNamed},
    {"models", Model::CheckAll},
    {"sounds", EverySoundIsClean},
    {"sounds in code", [] { return SoundsInCodeExist(GameSources()); }},
    {"fishing sounds in code",
     [] { return FishingSoundsInCodeExist(RequireContentFolder().parent_path() / "src/games/fishing"); }},
    {"road duel levels",
     [] { return RQ::CheckGridFolder(RequireContentFolder() / "road_duel/GridJSONs", "content/road_duel/GridJSONs"); }},
    {"road duel menu tables", RQ::RQLevels::CheckMenuContent},
};

} // namespace

std::span<const Check> Checks() {
    return AllChecks;
}

} // namespace ContentCheck
