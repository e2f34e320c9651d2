#include "engine/assets/Assets.h"
#include "engine/host/HeadlessGame.h"
#include "engine/scene/Scenes.h"
#include "framework/resources/UIInventoryVisualizer.h"

#include <benchmark/benchmark.h>

namespace Drune::ResourceSystem {
namespace {

InventoryModule& AddChest(std::string name, const std::vector<InventoryEntry>& entries) {
    InventoryModule* chest = nullptr;
    BuildTree([&] {
        chest = &Scenes::Root().AddChild(name).Add<InventoryModule>();
        chest->data.AllowedResourceRefs = {ResourceConfigRef("Bench/Wood"), ResourceConfigRef("Bench/Stone")};
        chest->data.GlobalCapacity._formula = "-1";
        chest->data.StoreState = true;
        chest->data.InventoryName = name;
        chest->data.DynamicVisualizerTags = {name};
        chest->data.AllResources = entries;
    });
    return *chest;
}

void AddRow(const std::string& tag) {
    BuildTree([&] {
        RectTransform& row = Scenes::Root().AddRect("Row");
        UIInventoryVisualizer& view = row.Add<UIInventoryVisualizer>();
        view.DynamicVisualizerTags = {tag};
        ResourceUIEntry& wood = view.allResourceUIEntries.emplace_back();
        wood.TextObject = row.AddRect("Amount").Add<Label>();
        wood.ConfigRef = ResourceConfigRef("Bench/Wood");
    });
}

/// One unit at a time between two stored chests of 200 interleaved entries, each shown by a row on screen, as a
/// deposit moves them: both sides save their whole stack and both rows are drawn again.
void InventoryTransfers(benchmark::State& state) {
    HeadlessGame game;
    ResourceConfig::Register("Bench/Wood", {});
    ResourceConfig::Register("Bench/Stone", {});
    // The registry reads its resources once a process, and each run of a benchmark has a game of its own.
    const ResourceConfig& wood = Assets::Load<ResourceConfig>("Bench/Wood");
    const ResourceConfig& stone = Assets::Load<ResourceConfig>("Bench/Stone");
    std::vector<InventoryEntry> entries;
    for (int i = 0; i < 100; ++i) {
        entries.emplace_back(wood, 5);
        entries.emplace_back(stone, 5);
    }
    InventoryModule& from = AddChest("From", entries);
    InventoryModule& to = AddChest("To", entries);
    AddRow("From");
    AddRow("To");
    game.Step();
    InventoryModule* giver = &from;
    InventoryModule* taker = &to;
    for (auto _ : state)
        if (!giver->TransferTo(wood, *taker, 1))
            std::swap(giver, taker);
}
BENCHMARK(InventoryTransfers)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Drune::ResourceSystem
