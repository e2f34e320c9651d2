/*
 * Covers a soldier's life on the field: its health, damage and death, the rewards for kills, the
 * choice of targets, steering and parachuting. Most tests place dummies, act on them directly and
 * compare health, states, currency or the recorded deaths. Two larger ones check target choice
 * against a plain walk over the opponents and let 180 units fight to the end. Where a result
 * depends on time, the tests run the battle up to a moment just before or after the change.
 */
#include "engine/physics/Collider2D.h"
#include "games/kitbag/config/QXUnitConfig.h"
#include "games/kitbag/config/QXWaveConfig.h"
#include "games/kitbag/economy/QXCurrencyManager.h"
#include "games/kitbag/units/FieldTest.h"
#include "games/kitbag/units/QXSoldierDeathSplat.h"

namespace Kitbag {
namespace {

class SoldierTest : public FieldTest {
protected:
    SoldierTest() {
        // Records the team of each soldier that dies, in order, so a test can see who died and
        // that no death was announced twice.
        QXSoldier::OnSoldierDied.Subscribe(&_listener, [this](QXTeam team) { _deaths.push_back(team); });
    }

    static std::size_t SplatCount() { return Scenes::FindAll<QXSoldierDeathSplat>().size(); }

    Tracked _listener;
    std::vector<QXTeam> _deaths;
};

TEST_F(SoldierTest, OnlyEnemiesGrowWithTheWorldAndItsLoops) {
    // The values must be set before the soldiers are placed, as health is worked out on spawning.
    Tables::Units().SoldierBaseHealthByLevel[0] = 100.f;
    Tables::Units().EnemyHPMultiplierPerLoop = 1.1f;
    Row(M4).SoldierBonusHealth = 20.f;
    World().EnemyHealthMultiplier = 1.5f;
    World().LoopCount = 2;

    // (100 + 20) * 1.5 * 1.1 * 1.1 = 217.8: the weapon's bonus is added first, then the world and
    // both loops multiply it. The player's soldier keeps the plain 120.
    EXPECT_FLOAT_EQ(Place(Enemy, M4, {25, 40})->CurrentHealth(), 217.8f);
    EXPECT_FLOAT_EQ(Place(Player, M4, {8, 40})->CurrentHealth(), 120.f);
}

TEST_F(SoldierTest, TheDamageTalentHurtsOnlyEnemies) {
    const float bonus = Unlock(QXTalentType::DamageIncrease);
    const auto enemy = Dummy(Enemy, {25, 40}), player = Dummy(Player, {8, 40});
    enemy->TakeDamage(100.f, M4);
    player->TakeDamage(100.f, M4);

    EXPECT_NEAR(Lost(*enemy), 100.f * (1.f + bonus), 0.01f);
    EXPECT_EQ(Lost(*player), 100.f);
}

TEST_F(SoldierTest, AKillCountsOnceForItsWeapon) {
    const auto enemy = Dummy(Enemy, {25, 40});
    enemy->TakeDamage(Plenty, M4);
    // The first hit used up the whole health. This one and both transitions must change nothing: a
    // dead soldier stays dead and is not counted again.
    enemy->TakeDamage(Plenty, M4);
    enemy->SetTransition(State::Dead);
    enemy->SetTransition(State::Walk);
    Dummy(Player, {8, 40})->TakeDamage(Plenty, M4);

    EXPECT_EQ(Prefs::GetInt("M4-KillCount", 0), 1);
    EXPECT_EQ(QXSoldierSpawner::EnemyKillCountInWorld, 1);
    EXPECT_EQ(_deaths, (std::vector{Enemy, Player}));
    EXPECT_EQ(enemy->CurrentStateID(), State::Dead);
    RunSeconds(3.1f);
    // The reference reads as empty once the fallen soldier's object has been destroyed.
    EXPECT_FALSE(enemy);
}

TEST_F(SoldierTest, EveryNthKillPays) {
    // For these talents the bonus is an interval, not a share: with 10, the tenth kill pays first.
    const int diamondEvery = int(Unlock(QXTalentType::DiamondOnKill)),
              goldEvery = int(Unlock(QXTalentType::GoldOnKill));
    const int diamonds = QXCurrencyManager::Diamond(), gold = QXCurrencyManager::Gold();
    for (int kills = 1; kills <= 30; ++kills) {
        const auto enemy = Dummy(Enemy, {25, 40});
        RunFrames();
        enemy->TakeDamage(Plenty, Knife);
        // Integer division gives the payments due so far: with an interval of 10, 9 kills give 0
        // and 10 give 1.
        ASSERT_EQ(QXCurrencyManager::Diamond() - diamonds, kills / diamondEvery);
        ASSERT_EQ(QXCurrencyManager::Gold() - gold, kills / goldEvery);
    }
}

TEST_F(SoldierTest, AWinnerDiesOnceAndItsSplatLastsUntilTheBattleEnds) {
    const int gold = QXCurrencyManager::Gold();
    const auto winner = Dummy(Player, {8, 40});
    winner->SetTransition(State::Win);
    winner->SetTransition(State::Win);
    // A soldier that has won can still be killed, but its death must bring the player no gold.
    winner->TakeDamage(Plenty, Knife);
    RunSeconds(4.f);

    EXPECT_EQ(_deaths, std::vector{Player});
    EXPECT_EQ(QXCurrencyManager::Gold(), gold);
    EXPECT_EQ(SplatCount(), 1u);
    // Four seconds did not remove the splat; the end of the battle does.
    QXGameManager::OnBattleEnd.Raise();
    RunFrames();
    EXPECT_EQ(SplatCount(), 0u);
}

TEST_F(SoldierTest, NoEnemyDiesWhileTheCastleIsDown) {
    const auto enemy = Dummy(Enemy, {25, 40}), stray = Dummy(Enemy, {30, 20});
    // A kinematic body is not moved by forces, so the stray stays off the lane, where it could be
    // removed.
    stray->Rigidbody->SetKinematic(true);
    PlayerCastle().SetCurrentHealth(0.f);
    enemy->TakeDamage(Plenty, Grenade);
    RunSeconds(6.f);

    EXPECT_EQ(Lost(*enemy), 0.f);
    EXPECT_TRUE(_deaths.empty());
}

TEST_F(SoldierTest, OnlyEnemiesOffTheLaneOnTheirOwnSideAreRemoved) {
    // The lane reaches from y = 32 to 50, so 31 is just outside. Of the other two, one is an enemy
    // too far to the left and one is the player's; both must survive.
    const auto stray = Dummy(Enemy, {30, 31});
    for (const auto& soldier : {stray, Dummy(Enemy, {20, 60}), Dummy(Player, {30, 60})})
        soldier->Rigidbody->SetKinematic(true);
    RunSeconds(4.9f);
    // Removal is not immediate: the stray is still alive at 4.9 s and gone by 10.9 s.
    EXPECT_FALSE(stray->IsDead());
    RunSeconds(6.f);

    EXPECT_EQ(_deaths, std::vector{Enemy});
    EXPECT_EQ(CountLogged("Oh no!"), 1);
}

TEST_F(SoldierTest, OfEquallyNearOpponentsTheCastleAndThenTheOldestIsChosen) {
    const auto enemy = Dummy(Enemy, {16, 40});
    const auto older = Dummy(Player, {16, 44}), younger = Dummy(Player, {16, 36});
    // Attack points straight above the feet make the distances exactly equal: from (16, 41) it is
    // 4 units up to (16, 45) and 4 down to (16, 37).
    older->_attackPoint->SetLocalPosition({0, 1, 0});
    younger->_attackPoint->SetLocalPosition({0, 1, 0});
    enemy->_attackPoint->SetLocalPosition({0, 1, 0});
    Combat::TargetNearestOpponent(*enemy);
    EXPECT_EQ(enemy->CurrentTarget.Get(), older.Get());

    PlayerCastle()._attackPoint->SetParent(nullptr);
    // The castle's point is now 4 units to the left, a third tie, which the castle must win over
    // both soldiers.
    PlayerCastle()._attackPoint->SetPosition({12, 41, 0});
    Combat::TargetNearestOpponent(*enemy);
    EXPECT_EQ(enemy->CurrentTarget.Get(), &PlayerCastle());
}

/// Among many, with some fallen and some just arrived: the choice of a walk over every opponent.
TEST_F(SoldierTest, TheNearestOpponentIsFoundAmongManyThatComeAndGo) {
    RandomGenerator random(5);
    const auto scatter = [&](QXTeam team, int count) {
        for (int i = 0; i < count; ++i)
            Dummy(team, {random.Range(2.f, 34.f), random.Range(33.f, 49.f)});
    };
    // The comparison is strict, so the first of several equally near opponents stays chosen. An
    // enemy starts from the castle, which therefore wins ties; a player's soldier starts from
    // nobody.
    const auto nearestByWalk = [](const QXSoldier& soldier) {
        const Vec2 origin = soldier.AttackPoint();
        Ref<IAttackable> nearest = soldier.IsEnemy() ? Ref<IAttackable>(&PlayerCastle()) : nullptr;
        float least = nearest ? SqrLength(Vec2(nearest->AttackPoint()) - origin) : Plenty * Plenty;
        for (const Ref<QXSoldier>& opponent : Alive(soldier.IsEnemy() ? Player : Enemy))
            if (const float distance = SqrLength(Vec2(opponent->AttackPoint()) - origin); distance < least)
                nearest = opponent, least = distance;
        return nearest.Get();
    };
    const auto expectWalksChoice = [&] {
        for (const QXTeam team : {Player, Enemy})
            for (const Ref<QXSoldier>& soldier : std::vector(Alive(team))) {
                Combat::TargetNearestOpponent(*soldier);
                EXPECT_EQ(soldier->CurrentTarget.Get(), nearestByWalk(*soldier));
            }
    };
    scatter(Player, 60);
    scatter(Enemy, 60);
    expectWalksChoice();

    // The size is read anew for each kill, since the list shrinks with every death.
    for (const QXTeam team : {Player, Enemy})
        for (int i = 0; i < 20; ++i)
            Alive(team)[std::size_t(random.Range(0, int(Alive(team).size())))]->SetTransition(State::Dead);
    scatter(Player, 5);
    scatter(Enemy, 5);
    // No time has passed since the last change, so the newcomers must be found and the fallen
    // passed over before the next step.
    expectWalksChoice();

    RunSeconds(1.f);
    expectWalksChoice();
    // Until the next step they are binned where they stood, and may stray from there by up to the drift.
    for (const Ref<QXSoldier>& soldier : Combat::Spawner().AllSoldiers()) {
        // Three quarters of the drift stays within the distance a soldier may stray from where it
        // was binned.
        const float angle = random.Range(0.f, 2.f * Pi), length = random.Range(0.f, 0.75f * Lineup::Drift);
        soldier->Object().Translate(length * Vec3(std::cos(angle), std::sin(angle), 0.f));
    }
    expectWalksChoice();

    // Rings of opponents at equal distances, just arrived and then binned: the first of them in the list must win.
    for (const Vec2 center : {Vec2(50, 38), Vec2(60, 44)}) {
        // Both rings lie to the right of the scattered crowd, so each center has its own four
        // opponents nearest, 3 units away.
        Dummy(Player, center)->_attackPoint->SetLocalPosition({0, 1, 0});
        for (const Vec2 offset : {Vec2(0, 3), Vec2(3, 0), Vec2(0, -3), Vec2(-3, 0)})
            Dummy(Enemy, center + offset)->_attackPoint->SetLocalPosition({0, 1, 0});
    }
    expectWalksChoice();
    // The first check sees the rings as newcomers; after this step they are binned like the rest.
    RunSeconds(0.1f);
    expectWalksChoice();
}

/// Whoever is not in the crowd, or holds a slot that is now another's, is looked at where it stands.
TEST_F(SoldierTest, TheCrowdGivesTheAttackPointsOfThoseAddedAsTheyWereAdded) {
    const auto first = Dummy(Player, {10, 40}), second = Dummy(Enemy, {20, 40}), absent = Dummy(Enemy, {30, 40});
    Crowd crowd;
    crowd.Add(*first);
    crowd.Add(*second);
    crowd.Bin();
    const Vec3 added = second->AttackPoint();
    // Moved after binning: the crowd must still answer with the old point, through either type of
    // reference.
    second->Object().SetPosition({21, 41, 0});
    EXPECT_EQ(crowd.AttackPointOf(*second), added);
    EXPECT_EQ(crowd.AttackPointOf(static_cast<const IAttackable&>(*second)), added);
    EXPECT_EQ(crowd.AttackPointOf(*absent), absent->AttackPoint());
    EXPECT_EQ(crowd.AttackPointOf(PlayerCastle()), PlayerCastle().AttackPoint());

    // After this, second takes the slot that first had. The crowd must notice that first no longer
    // owns it and read its present position.
    crowd.Clear();
    crowd.Add(*second);
    crowd.Bin();
    first->Object().SetPosition({12, 42, 0});
    EXPECT_EQ(crowd.AttackPointOf(*first), first->AttackPoint());
    EXPECT_EQ(crowd.AttackPointOf(*second), second->AttackPoint());
}

TEST_F(SoldierTest, SteeringAddsSeekSeparationAndShove) {
    const auto shover = Place(Player, Knife, {10, 40});
    const auto ahead = Place(Player, M4, {11.5f, 41}), behind = Place(Player, M4, {9.5f, 40});
    for (const auto& soldier : Alive(Player)) {
        // Without collisions and damping, the velocity after the first step comes from the
        // steering alone.
        soldier->Collider->SetEnabled(false);
        soldier->Rigidbody->SetLinearDamping(0.f);
    }
    ahead->SetTransition(State::Idle);
    behind->SetTransition(State::Idle);
    ASSERT_TRUE(RunUntil([&] { return shover->Rigidbody->Velocity().x != 0.f; }, 1.f));

    const auto forceOn = [](const Ref<QXSoldier>& soldier) {
        // Velocity gained in a single step, divided by the step's length, gives back the push
        // behind it.
        return soldier->Rigidbody->Velocity() / Time::PhysicsStep;
    };
    // The soldier 0.5 behind adds a separation of 10 / 0.5 = 20 to the forward walk.
    EXPECT_NEAR(forceOn(shover).x, shover->MoveSpeed() + 10.f / 0.5f, 0.01f);
    // The shove has a strength of 50 and goes diagonally, about 35.36 on each axis, although the
    // soldier stands at (1.5, 1) from the shover.
    EXPECT_NEAR(glm::distance(forceOn(ahead), Vec2(50.f / std::sqrt(2.f))), 0.f, 0.01f);
    EXPECT_EQ(forceOn(behind), Vec2(0.f));
}

TEST_F(SoldierTest, TheWiggleNeverChangesTheRestScale) {
    // Shots this quick start new wiggles in close succession, so an error in the scale would build
    // up over 8 s.
    Row(Pistol).ReloadTime = 0.15f;
    Dummy(Enemy, {22, 40});
    const auto shooter = Place(Player, Pistol, {8, 40});
    RunSeconds(8.f);
    shooter->SetTransition(State::Idle);
    RunSeconds(0.5f);

    // The comparison is exact: even a small remainder would show.
    EXPECT_EQ(shooter->VisualParent().LocalScale(), Vec3(1.f));
}

TEST_F(SoldierTest, AParatrooperShootsOnTheWayDownAndThenWalks) {
    Row(Sniper).Range = 60.f;
    const auto target = Dummy(Enemy, {25, 40});
    const auto trooper = Spawn({Player, Paratrooper, 0, Sniper, 0});
    const Vec3 glide =
        PlayerCastle().ParatrooperLandPoint->Position() - PlayerCastle().ParatrooperSpawnPoint->Position();
    // The landing spot is worked out before the trooper moves: its own start plus the way from the
    // castle's spawn point to its land point.
    const Vec2 landing = trooper->Object().Position() + glide;
    RunSeconds(1.9f);
    EXPECT_EQ(trooper->CurrentStateID(), State::Parachute);
    EXPECT_GT(Lost(*target), 0.f);

    // The glide ends between 1.9 and 2.1 s after spawning.
    ASSERT_TRUE(RunUntil([&] { return trooper->CurrentStateID() != State::Parachute; }, 0.2f));
    EXPECT_NEAR(glm::distance(Vec2(trooper->Object().Position()), landing), 0.f, 0.01f);
    EXPECT_FALSE(trooper->Rigidbody->IsKinematic());
    trooper->TakeDamage(Plenty, Knife);
    // Once on the ground, it leaves a splat like other soldiers.
    EXPECT_EQ(SplatCount(), 1u);
}

TEST_F(SoldierTest, AParatrooperKilledInTheAirLeavesNoSplat) {
    const auto trooper = Spawn({Enemy, Paratrooper, 0, Knife, 0});
    // Halfway down, as the glide takes about 2 s.
    RunSeconds(1.f);
    trooper->TakeDamage(Plenty, Knife);
    RunSeconds(1.5f);

    EXPECT_EQ(trooper->CurrentStateID(), State::Dead);
    EXPECT_EQ(SplatCount(), 0u);
}

TEST_F(SoldierTest, ACrushStaysInTheLaneAndIsFoughtToItsEnd) {
    const std::vector<QXPlaceableName> weapons = NamesWhere(IsWeaponName);
    for (std::size_t i = 0; i < 90; ++i) {
        // Every ninth enemy is a paratrooper, 10 out of 90. The player's soldiers are of level 3
        // against 0, so that the fight ends with the enemies gone.
        Spawn({Enemy, i % 9 == 0 ? Paratrooper : Scout, 0, weapons[i % weapons.size()], 0});
        Spawn({Player, Soldier, 3, weapons[i % weapons.size()], 3});
    }
    // Lets the paratroopers land first, since the check of the lane below would fail for those
    // still in the air.
    RunSeconds(2.5f);
    // Besides telling when to stop, each call checks that nobody has left the lane, y from 32 to
    // 50. A failure also ends the run, so it is not reported again until the time is up.
    const auto isOver = [] {
        for (const auto& soldier : Combat::Spawner().AllSoldiers())
            EXPECT_NEAR(soldier->Object().Position().y, 41.f, 9.f);
        return Alive(Enemy).empty() || HasFailure();
    };

    EXPECT_TRUE(RunUntil(isOver, 40.f));
    // The message is logged when a stray enemy is removed, so none of these may have died that
    // way.
    EXPECT_EQ(CountLogged("Oh no!"), 0);
}

} // namespace
} // namespace Kitbag
