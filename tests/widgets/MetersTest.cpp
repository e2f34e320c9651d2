/*
 * Checks that a token counter shows the token's icon and follows the wallet, in short notation:
 * 1500 tokens read \"1.5K\" right after they are added, with no frame run in between.
 */
#include "widgets/Meters.h"

#include "framework/resources/GlobalInventory.h"
#include "framework/resources/ResourceAssets.h"
#include "support/EngineTest.h"

namespace Widgets {
namespace {

using MetersTest = EngineTest;

TEST_F(MetersTest, ATokenCounterFollowsTheWalletAndShowsTheTokensIcon) {
    Drune::ResourceAssets::Register();
    const CounterParts* counter = nullptr;
    BuildTree([&] {
        Drune::GlobalInventory& wallet = Drune::AddGlobalInventory(Scenes::Root());
        // Static, because `counter` points into it after the lambda has returned; a local would be
        // gone by the first EXPECT.
        static std::optional<CounterParts> parts;
        parts.emplace(AddTokenCounter(Canvas::AddOverlay(Scenes::Root(), "Canvas").Object(), "Tokens",
                                      Inside(Anchor::TopLeft, {30, 32}, {230, 64}), wallet));
        counter = &*parts;
    });
    RunFrames();
    EXPECT_EQ(counter->Value.Text(), "0");
    EXPECT_EQ(counter->Icon.GetSprite(), Sprite("framework/art/upgrade-token"));
    Drune::GlobalInventory::Instance()->AddUpgradeToken(1500);
    EXPECT_EQ(counter->Value.Text(), "1.5K");
}

} // namespace
} // namespace Widgets
