#include "content_check/Checks.h"

#include "content_check/Campaign.h"
#include "content_check/CampaignRules.h"
#include "content_check/Texts.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Content.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/host/ContentFolder.h"
#include "engine/render/SpriteCatalog.h"

namespace ContentCheck {
using namespace Engine;

namespace {

int EveryAssetLoads() {
    const std::vector<std::string> paths = Assets::Paths();
    for (const std::string& path : paths)
        Guarded([&] { Assets::Preload(path); });
    return int(paths.size());
}

int EverySoundIsClean() {
    std::vector<std::string> recipes = Content::List("", ".json");
    std::erase_if(recipes, [](const std::string& path) { return !Contains(path, "/sounds/"); });
    for (const std::string& path : recipes)
        if (const std::optional<std::string> flaw = AudioClip(path).FindFlaw())
            Log::Error("content/{}: {}", path, *flaw);
    return int(recipes.size());
}

constexpr Check AllChecks[] = {
    {"assets", EveryAssetLoads},
    {"worlds", WorldsAgreeWithOtherTables},
    {"campaign", CampaignKeepsItsRules},
    {"texts", TextsAreTranslated},
    {"keys in tables", KeysInTablesExist},
    {"keys in scenes", KeysInScenesAndTemplatesExist},
    {"keys in code", [] { return KeysInCodeExist(RequireContentFolder().parent_path() / "src/games/kitbag"); }},
    {"sprites", SpriteCatalog::CheckAll},
    {"sounds", EverySoundIsClean},
};

} // namespace

std::span<const Check> Checks() {
    return AllChecks;
}

} // namespace ContentCheck
