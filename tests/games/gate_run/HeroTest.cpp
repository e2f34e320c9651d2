/*
 * Checks how the hero loses health, heals and dies, and how a stored world index below one is
 * read. The fixture enters a real stage, then disposes the spawner and stops the hero's attacks,
 * so that a test's own calls drive what happens. Much of the state is static, and the base fixture
 * resets the run's part of it first.
 */
#include "RunTest.h"

#include "engine/store/Store.h"
#include "engine/text/Label.h"

namespace VJ {
namespace {

using C = VJSkillConstants;

class HeroTest : public RunTest {
protected:
    HeroTest() {
        WriteWorlds(R"([{"Squads": [{"Enemy": "Skeleton"}]}])");
        EnterStage();
        Spawner().Dispose();
        Hero().StopAttacking();
    }
};

TEST_F(HeroTest, ArmorShrinksAHitButNeverBelowOne) {
    struct Case {
        float Armor;
        float Hit;
        float Lost;
    };
    // The loss is the hit times one minus the armor, but at least 1: a hit of 2 at 0.6 would cost
    // 0.8 and costs 1. A hit of zero is exempt from that floor.
    for (const Case& c : {Case{0.06f, 100.f, 94.f}, {0.6f, 2.f, 1.f}, {0.6f, 10.f, 4.f}, {0.f, 0.f, 0.f}}) {
        C::PlayerBaseArmor = c.Armor;
        Hero().SetCurrentHealth(200.f);
        Hero().TakeDamage(c.Hit);
        EXPECT_FLOAT_EQ(VJPlayer::CurrentHealth(), 200.f - c.Lost) << "armor " << c.Armor << ", hit " << c.Hit;
    }
}

TEST_F(HeroTest, DodgeChargesAbsorbWholeHits) {
    C::PlayerDodgeCount = 2;
    const float health = VJPlayer::CurrentHealth();
    Hero().TakeDamage(500.f);
    Hero().TakeDamage(500.f);
    EXPECT_FLOAT_EQ(VJPlayer::CurrentHealth(), health);
    EXPECT_EQ(C::PlayerDodgeCount, 0);
    Hero().TakeDamage(10.f);
    EXPECT_LT(VJPlayer::CurrentHealth(), health);
}

TEST_F(HeroTest, AHealStopsAtTheMaximumAndShowsWhatWasAsked) {
    // Cancels the base, so the maximum is exactly 100 and 95 plus 12.9 must be cut.
    C::PlayerBonusMaxHealth = 100.f - C::PlayerBaseMaxHealth;
    Hero().SetCurrentHealth(95.f);
    Hero().GetHealed(12.9f, true);
    EXPECT_FLOAT_EQ(VJPlayer::CurrentHealth(), 100.f);
    const std::vector<Label*> labels = Scenes::Root().GetAllInChildren<Label>();
    EXPECT_TRUE(std::ranges::any_of(labels, [](const Label* label) { return label->Text() == "12"; }));
}

TEST_F(HeroTest, DeathIsCountedOnceAndEndsTheStage) {
    int deaths = 0;
    VJPlayer::OnPlayerDied.Subscribe(nullptr, [&] { ++deaths; });
    Hero().TakeDamage(1e6f);
    Hero().TakeDamage(1e6f);
    Hero().Die();
    EXPECT_TRUE(Hero().IsDead());
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(VJPlayer::DeathCount(), 1);
    EXPECT_TRUE(Game().HasStageEnded());
    Hero().GetHealed(50.f, false);
    EXPECT_LE(VJPlayer::CurrentHealth(), 0.f);
    // The event outlives the test, while its handler refers to a local counter.
    VJPlayer::OnPlayerDied.Clear();
}

TEST_F(HeroTest, ADamagedWorldIndexCountsAsTheFirstWorld) {
    for (int stored : {0, -3}) {
        Store::SetInt("WorldIndex", stored);
        EXPECT_EQ(VJGameManager::WorldIndex(), 1);
        EXPECT_EQ(VJGameManager::LevelConfigIndex(), 0);
        EXPECT_EQ(VJPlayer::WorldColor(), Colors::White);
    }
    EXPECT_EQ(CountLogged("is below 1"), 2);
    Store::SetInt("WorldIndex", 5);
    // The three written worlds repeat, so world 5 uses index (5 - 1) % 3 = 1.
    EXPECT_EQ(VJGameManager::LevelConfigIndex(), 1);
    EXPECT_EQ(VJPlayer::WorldColor(), Colors::Black);
}

} // namespace
} // namespace VJ
