/*
 * Checks how hit points fall, rise and run out, and what a character's death sets off. The tests
 * call the health module directly, then read its hit points, its events and the parts of the same
 * object that a death switches off. A death comes in two steps here: the kill, which raises events
 * and starts the death animation, and the end of that animation, which removes the object. Frames
 * are run just where a removal has to take effect.
 */
#include "CharacterFixture.h"
#include "engine/physics/Collider.h"
#include "engine/physics/NavMeshAgent.h"
#include "framework/stats/EffectsSystem.h"

namespace Drune {
namespace {

TEST_F(CharacterTest, DamageAndHealingStayBetweenNothingAndTheMaximum) {
    struct Case {
        const char* name;
        std::function<void(HealthModule&)> act;
        // Expected from a start of 50: two hits of 30 stop at 0 instead of -10, damage of 10 and
        // then -40 stops at 50 instead of 80, and healing by -80 from 40 kills.
        float hp;
        bool alive;
    } cases[] = {
        {"a hit", [](HealthModule& h) { h.ApplyDamage(30.f, false); }, 20.f, true},
        {"two hits", [](HealthModule& h) { h.ApplyDamage(30.f, false), h.ApplyDamage(30.f, true); }, 0.f, false},
        {"negative damage", [](HealthModule& h) { h.ApplyDamage(10.f, false), h.ApplyDamage(-40.f, false); }, 50.f,
         true},
        {"healing", [](HealthModule& h) { h.ApplyDamage(20.f, false), h.Heal(5.f); }, 35.f, true},
        {"negative healing", [](HealthModule& h) { h.ApplyDamage(10.f, false), h.Heal(-80.f); }, 0.f, false},
        {"a kill, then healing", [](HealthModule& h) { h.KillCharacter(), h.Heal(10.f), h.ApplyDamage(5.f, false); },
         0.f, false},
        {"the healing command", [](HealthModule& h) { h.ApplyDamage(40.f, false), h.HealCharacterContextMenu(); }, 50.f,
         true},
    };
    for (const Case& c : cases) {
        // A fresh character for each case, so no damage carries over.
        HealthModule& health = *AddCharacter(c.name).health;
        c.act(health);
        EXPECT_EQ(health.GetCurrentHP(), c.hp) << c.name;
        EXPECT_EQ(health.IsAlive(), c.alive) << c.name;
    }
}

TEST_F(CharacterTest, AKillEndsEverythingThatTouchesOrWalksAndHappensOnce) {
    SceneObject& ring = NewObject("Ring");
    SpriteRenderer& ringSprite = ring.Add<SpriteRenderer>();
    SphereCollider* collider = nullptr;
    NavMeshAgent* agent = nullptr;
    Animator* animator = nullptr;
    // The callback can fetch AllegianceModule because the modules are already on the object when
    // it runs.
    const Character hero = AddCharacter("Hero", Vec3(0.f), [&](SceneObject& object) {
        object.Get<AllegianceModule>()->_worldSpaceRing = &ringSprite;
        object.Get<AllegianceModule>()->_overwriteTeamColor = true;
        collider = &object.Add<SphereCollider>();
        agent = &object.Add<NavMeshAgent>();
        animator = &object.Add<Animator>();
        animator->AddState(AnimationClip("Idle", 1.f)).AddState(AnimationClip("GetHit", 1.f));
        animator->AddState(AnimationClip("Die", 1.f));
    });

    std::vector<std::string> journal;
    hero.health->OnDamageTaken = [&](CharacterMain&, float damage, bool crit) {
        journal.push_back(fmt::format("damage {} {}", damage, crit));
    };
    hero.health->OnHealthDepleted.Subscribe(nullptr, [&](HealthModule&) { journal.push_back("depleted"); });
    HealthModule::OnCharacterDied.Subscribe(nullptr, [&](CharacterMain&) { journal.push_back("died"); });

    hero.health->ApplyDamage(30.f, true);
    EXPECT_EQ(animator->CurrentState(), "GetHit");
    hero.health->ApplyDamage(30.f, false);
    // The second hit takes 20 to 0, so this third one strikes the dead and must add nothing to the
    // journal. The second is still reported as 30, the damage dealt and not the 20 points that
    // were left.
    hero.health->ApplyDamage(30.f, false);
    EXPECT_EQ(journal, (std::vector<std::string>{"damage 30 true", "damage 30 false", "depleted", "died"}));
    EXPECT_EQ(animator->CurrentState(), "Die");
    EXPECT_TRUE(hero.health->IsImmuneToDamage());
    EXPECT_FALSE(collider->IsEnabled());
    EXPECT_FALSE(agent->IsEnabled());
    EXPECT_TRUE(agent->IsStopped());
    EXPECT_FALSE(ring.IsActiveSelf());
    // Raised by hand, since a second kill would not reach the event; the journal stays at four
    // entries.
    hero.health->OnHealthDepleted.Raise(*hero.health);
    EXPECT_EQ(journal.size(), 4u) << "the listeners of the depletion are dropped";
}

TEST_F(CharacterTest, AChangeOfTheMaximumRefillsTheLivingButNotTheDead) {
    const auto [main, allegiance, health, hunger, movement] = AddCharacter();
    main->RegisterToEffectsContext(nullptr);
    health->ApplyDamage(20.f, false);
    // Kept in a variable because the same effect must be handed back to remove it.
    const auto bonus = Bonus("MaxHP", 10.0);
    EffectsSystem::AddEffect(bonus, main);
    // The maximum goes from 50 to 60 and the 30 points left jump to 60, not to 40.
    EXPECT_EQ(health->GetCurrentHP(), 60.f);
    health->ApplyDamage(20.f, false);
    EffectsSystem::RemoveEffect(bonus, main);
    EXPECT_EQ(health->GetCurrentHP(), 50.f) << "lowering refills too";

    health->KillCharacter();
    EffectsSystem::AddEffect(bonus, main);
    EXPECT_EQ(health->GetMaxHP(), 60.f);
    EXPECT_EQ(health->GetCurrentHP(), 0.f);
    EXPECT_FALSE(health->IsAlive());
}

TEST_F(CharacterTest, TheEndOfTheDeathAnimationRemovesTheCharacter) {
    const auto [main, allegiance, health, hunger, movement] = AddCharacter();
    const Ref<SceneObject> object = &main->Object();
    int completed = 0;
    // Adds one only if the event names this very character.
    HealthModule::OnCharacterDeathCompleted.Subscribe(nullptr,
                                                      [&](CharacterMain& dead) { completed += &dead == main; });
    health->KillCharacter();
    RunFrames(1);
    // The kill by itself leaves the object in place, even after a frame.
    EXPECT_TRUE(object);
    health->DeadAnimationCompleted();
    // The event has been raised by the time the call returns, while the object is gone only after
    // the next frame.
    EXPECT_EQ(completed, 1);
    RunFrames(1);
    EXPECT_FALSE(object);
}

} // namespace
} // namespace Drune
