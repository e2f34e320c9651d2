#include "engine/host/HeadlessGame.h"
#include "engine/store/Store.h"

#include <benchmark/benchmark.h>

namespace Engine {
namespace {

/// A purchase: a price and a saved run of some kilobytes, in a store of a few hundred keys.
void StoreCommit(benchmark::State& state) {
    const HeadlessGame game;
    for (int key = 0; key < 300; ++key)
        Store::SetInt(fmt::format("Key{}", key), key);
    const std::string run(4000, 'x');
    int gold = 0;
    for (auto _ : state) {
        Store::SetInt("Gold", ++gold);
        Store::SetString("Run", run + std::to_string(gold));
        Store::Commit();
    }
}
BENCHMARK(StoreCommit)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace Engine
