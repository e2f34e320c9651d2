/*
 * Checks how weapons and heroes in the bag add up to an army, in the power total, the outlines,
 * the preview of a held piece and the soldiers of a wave. Tests place pieces directly or drag them
 * by cell, then compare with the weapon table's own power values, so a rebalanced table does not
 * break them.
 */
#include "engine/text/Label.h"
#include "games/kitbag/bag/BagTest.h"
#include "games/kitbag/bag/QXItemBackpack.h"
#include "games/kitbag/bag/QXPowerPanel.h"
#include "games/kitbag/config/QXWeaponConfig.h"
#include "games/kitbag/units/QXSoldier.h"

namespace Kitbag {

class ArmyTest : public BagTest {
protected:
    ArmyTest() { EnterEmptyBag(); }

    static int PowerOf(QXPlaceableName weapon, int level = 0) { return Game().WeaponConfig->GetPower(weapon, level); }

    static std::string PowerPreview() {
        const Label& text = *Game().PowerPanel->_powerChangeText;
        return text.Object().IsActive() ? text.Text() : "hidden";
    }

    static std::string Outline(Ref<IPlaceable> piece) {
        const QXItemBackpack& weapon = *piece.As<QXItemBackpack>();
        return std::string(weapon._greenOutline->IsActive() ? "green" : "") +
               (weapon._redOutline->IsActive() ? "red" : "");
    }
};

TEST_F(ArmyTest, AWeaponCountsOnceForEachHeroBesideIt) {
    InBag(Soldier, 1, 2);
    const Ref<IPlaceable> diagonal = InBag(Pistol, 2, 4), alongside = InBag(Shield, 2, 2), waiting = OnBoard(Colt);
    EXPECT_EQ(Game().PowerPanel->PowerAmount(), PowerOf(Shield));
    EXPECT_EQ(Outline(diagonal), "red");
    EXPECT_EQ(Outline(alongside), "green");

    InBag(Scout, 3, 3);
    // The shield now touches both heroes and counts twice, the pistol only the new one.
    EXPECT_EQ(Game().PowerPanel->PowerAmount(), 2 * PowerOf(Shield) + PowerOf(Pistol));
    EXPECT_EQ(Outline(diagonal), "green");
    EXPECT_EQ(Outline(waiting), "");
}

TEST_F(ArmyTest, ThePreviewForetellsEachKindOfDrop) {
    const Ref<IPlaceable> hero = InBag(Soldier, 1, 2);
    InBag(Pistol, 2, 2);
    Hold(OnBoard(Pistol), At(2, 3));
    EXPECT_EQ(PowerPreview(), Format("+{0}", PowerOf(Pistol)));
    MoveTo(At(3, 4));
    EXPECT_EQ(PowerPreview(), "hidden");
    MoveTo(At(2, 2));
    EXPECT_EQ(PowerPreview(), "MERGE");
    Release();
    EXPECT_EQ(PowerPreview(), "hidden");

    // The release above merged two pistols, so level 1 is what the hero now stands to lose.
    const std::string loss = Format("-{0}", PowerOf(Pistol, 1));
    Hold(hero, At(3, 3));
    EXPECT_EQ(PowerPreview(), loss);
    MoveTo(At(3, 2));
    EXPECT_EQ(PowerPreview(), "hidden");
    MoveTo(At(2, 2));
    EXPECT_EQ(PowerPreview(), loss);
    // The hero is only held, so the real total has not changed yet.
    EXPECT_EQ(Game().PowerPanel->PowerAmount(), PowerOf(Pistol, 1));
}

TEST_F(ArmyTest, ALargeTotalIsNotOverwrittenByTheCounterBeforeIt) {
    InBag(Soldier, 2, 2, 3);
    const Ref<IPlaceable> small = OnBoard(Pistol), large = OnBoard(Katana, 3);
    Drag(small, At(1, 2));
    // The first total must be short, so that its counter could leave a number without the K.
    ASSERT_LT(Game().PowerPanel->HealthAmount(), 1000);
    Drag(large, At(1, 4));
    RunSeconds(1.f);
    EXPECT_TRUE(Game().PowerPanel->_healthAmountText->Text().ends_with("K"));
}

TEST_F(ArmyTest, EachFillArmsEveryTouchingHeroUntilTheWaveEnds) {
    InBag(Soldier, 1, 2);
    InBag(Scout, 3, 2);
    const float fillTime = InBag(Shield, 2, 2).As<QXItemBackpack>()->EffectiveFillTime();
    InBag(Pistol, 2, 4);
    const auto soldiers = [] { return Scenes::FindAll<QXSoldier>().size(); };
    const auto isFlying = [] { return Scenes::Root().Find("FlyingWeapon") != nullptr; };
    StartWave();
    ASSERT_TRUE(RunUntil(isFlying, fillTime + 0.1f));
    // The flight lasts between 1.1 and 1.3 seconds: nobody is armed at the first mark, both heroes
    // are at the second.
    RunSeconds(1.1f);
    EXPECT_EQ(soldiers(), 0u);
    RunSeconds(0.2f);
    EXPECT_EQ(soldiers(), 2u);

    ASSERT_TRUE(RunUntil(isFlying, fillTime));
    // Ends the wave with a weapon in the air. The wait that follows outlasts a flight, so a weapon
    // that still landed would add soldiers.
    Game().SetIsBattleStarted(false);
    RunSeconds(1.3f);
    EXPECT_FALSE(isFlying());
    EXPECT_LE(soldiers(), 2u);
}

} // namespace Kitbag
