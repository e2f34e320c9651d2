#include "engine/host/HeadlessGame.h"
#include "engine/scene/Scenes.h"
#include "engine/store/Store.h"
#include "framework/prefs/Prefs.h"
#include "framework/shop/ShopController.h"
#include "framework/shop/ShopData.h"
#include "games/kitbag/KitbagGame.h"
#include "games/kitbag/ScenePaths.h"
#include "games/kitbag/equipment/DruneEquipableItemModuleState.h"
#include "games/kitbag/equipment/EquipmentTables.h"

#include <benchmark/benchmark.h>

namespace Kitbag {
namespace {

constexpr int MostFramesToOpen = 60;
/// Offers of every section, among them the daily rotation's.
constexpr std::array OfferIds{"freebies", "daily_free_gems", "daily_free_tokens", "daily_deal", "daily_advert"};

/// The main menu, opened by a player who has finished every tutorial. Each `Open` builds it anew, shop and castle tab.
class StoredMenu {
public:
    StoredMenu() {
        Game().Register();
        Prefs::CheckBuildSignature();
        for (const char* tutorial : {"FTUECompleted", "TalentsFTUECompleted", "EquipmentFTUECompleted"})
            Prefs::SetBool(tutorial, true);
    }

    void Open() {
        Scenes::Load(ScenePaths::MainMenu);
        for (int frame = 0; frame < MostFramesToOpen && !Drune::ShopController::Open(); ++frame)
            _game.Step();
        _game.Step();
    }

    void Measure(benchmark::State& state) {
        Open();
        for (auto _ : state)
            Open();
    }

private:
    HeadlessGame _game;
};

/// The daily rotation's list of offers, grown long: each read id used to get a card of its own.
void MenuWithCachedOffers(benchmark::State& state) {
    StoredMenu menu;
    std::string ids;
    for (std::int64_t i = 0; i < state.range(0); ++i)
        ids += std::string(OfferIds[1 + std::size_t(i) % (OfferIds.size() - 1)]) + ",";
    Store::SetString("Daily_CachedOffers", ids);
    menu.Measure(state);
}
BENCHMARK(MenuWithCachedOffers)->Arg(3)->Arg(1000)->Arg(16000)->Unit(benchmark::kMillisecond);

/// A long log of purchases, which every offer used to walk.
void MenuWithShopLog(benchmark::State& state) {
    StoredMenu menu;
    std::string log = R"({"allTransactions":[)";
    for (std::int64_t i = 0; i < state.range(0); ++i)
        log += fmt::format(R"({}{{"OfferID":"{}"}})", i ? "," : "", OfferIds[std::size_t(i) % OfferIds.size()]);
    Store::SetString(Drune::ShopData::StoreKey, log + "]}");
    menu.Measure(state);
}
BENCHMARK(MenuWithShopLog)->Arg(0)->Arg(4000)->Arg(64000)->Unit(benchmark::kMillisecond);

/// So many copies of each piece of castle equipment, which used to get a card each, twice over.
void MenuWithEquipment(benchmark::State& state) {
    StoredMenu menu;
    DruneEquipableItemModuleState equipment;
    equipment.LoadInventoryState(EquipmentTables::Items());
    for (DruneEquipableItemInventoryEntry& entry : equipment.InventoryEntries)
        entry.Amount = int(state.range(0));
    equipment.SaveInventoryState();
    menu.Measure(state);
}
BENCHMARK(MenuWithEquipment)->Arg(10)->Arg(100)->Arg(999)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Kitbag
