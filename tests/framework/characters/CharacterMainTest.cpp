/*
 * A character finds the modules on its own object, initialises them by stage and order, and then
 * serves as their meeting point for lookups, flags and effects. Objects are assembled inside
 * Lifecycle::Build so that nothing wakes before every module is in place. Modules of the Created
 * stage are initialised by the time the build returns, those of the Started stage only once a
 * frame has run. The recorders make that sequence visible by writing into one journal.
 */
#include "CharacterFixture.h"
#include "framework/stats/EffectsSystem.h"

namespace Drune {
namespace {

/// Writes its name into a shared journal when initialised.
class Recorder : public BaseCharacterModule {
public:
    Recorder(std::string name, int order, Drune::InitStage stage, std::vector<std::string>& journal)
        : _name(std::move(name)), _order(order), _stage(stage), _journal(journal) {}

    Drune::InitStage InitStage() const override { return _stage; }
    int InitOrder() const override { return _order; }
    void Init() override { _journal.push_back(_name); }

private:
    std::string _name;
    int _order;
    Drune::InitStage _stage;
    // Held by reference, so the journal has to outlive the recorders; the test declares it before
    // building them.
    std::vector<std::string>& _journal;
};

// A type of its own lets the test ask for the second recorder by type, apart from the first.
class LateRecorder : public Recorder {
    using Recorder::Recorder;
};

TEST_F(CharacterTest, InitialisesItsModulesByOrderAndStage) {
    std::vector<std::string> journal;
    CharacterMain* main = nullptr;
    Lifecycle::Build([&] {
        SceneObject& object = NewObject("Hero");
        using enum InitStage;
        // The stage outweighs the order: 30 in the Created stage comes before 10 in the Started
        // stage.
        object.Add<Recorder>("created 30", 30, Created, journal);
        object.Add<LateRecorder>("started 10", 10, Started, journal);
        object.Add<HealthModule>();
        main = &object.Add<CharacterMain>();
        object.AddChild("Hand").Add<MovementModule>();
    });
    // No frame has run yet, so the later stage is still pending and the character does not count
    // as initialised.
    EXPECT_EQ(journal, std::vector<std::string>{"created 30"});
    EXPECT_FALSE(main->InitCompleted());
    EXPECT_EQ(main->GetCharacterModule<HealthModule>()->GetCurrentHP(), 0.f) << "initialised with an empty table";

    RunFrames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"created 30", "started 10"}));
    EXPECT_TRUE(main->InitCompleted());
    EXPECT_NE(main->GetCharacterModule<LateRecorder>(), nullptr);
    EXPECT_EQ(main->GetCharacterModule<MovementModule>(), nullptr) << "modules on children are not the character's";
}

TEST_F(CharacterTest, AnUnknownModuleIsAWarningAndNothing) {
    CharacterMain* main = nullptr;
    Lifecycle::Build([&] {
        SceneObject& object = NewObject("Hero");
        object.Add<HealthModule>();
        main = &object.Add<CharacterMain>();
    });
    // A lookup that fails returns null and logs the type's name, so callers have to check the
    // result.
    EXPECT_EQ(main->GetCharacterModule<HungerModule>(), nullptr);
    EXPECT_EQ(CountLogged("[CHARMAIN] Character does not have module (HungerModule)"), 1);
    // The team is read from the missing allegiance module, hence one more warning and -1 as the
    // answer for no team.
    EXPECT_EQ(main->GetTeamID(), -1);
    EXPECT_EQ(CountLogged("(AllegianceModule)"), 1);
}

// Six calls give three announcements. Setting Walking twice, unsetting it twice and unsetting
// Attacking, which was never set, are silent the second time or altogether.
TEST_F(CharacterTest, AnnouncesFlagsOnlyWhenTheyChange) {
    CharacterMain& main = *AddCharacter().main;
    std::vector<std::pair<CharacterMain::CharacterFlags, bool>> changes;
    main.FlagChanged.Subscribe(nullptr,
                               [&](CharacterMain::CharacterFlags flag, bool set) { changes.emplace_back(flag, set); });
    using enum CharacterMain::CharacterFlags;
    main.SetCharacterFlag(Walking);
    main.SetCharacterFlag(Walking);
    main.SetCharacterFlag(Aggro);
    main.UnsetCharacterFlag(Walking);
    main.UnsetCharacterFlag(Walking);
    main.UnsetCharacterFlag(Attacking);
    EXPECT_EQ(changes, (std::vector<std::pair<CharacterMain::CharacterFlags, bool>>{
                           {Walking, true}, {Aggro, true}, {Walking, false}}));
    EXPECT_TRUE(main.HasFlag(Aggro));
    EXPECT_FALSE(main.HasFlag(Walking));
}

TEST_F(CharacterTest, EffectsOnTheCharacterReachItsModulesUntilItIsDestroyed) {
    const auto [main, allegiance, health, hunger, movement] = AddCharacter();
    int spawned = 0;
    // Subscribed after the character was built, so the one announcement counted comes from the
    // calls below. The comparison leaves out any other character.
    CharacterMain::OnCharacterSpawned.Subscribe(nullptr,
                                                [&](CharacterMain& character) { spawned += &character == main; });
    main->Init();
    main->RegisterToEffectsContext(nullptr);
    // Fixed bonuses are added to the base values: 2 + 1 gives a speed of 3, and 50 + 25 gives 75
    // hit points.
    EffectsSystem::AddEffect(Bonus("Speed", 1.0), main);
    EffectsSystem::AddEffect(Bonus("MaxHP", 25.0), main);
    EXPECT_EQ(movement->GetSpeed(), 3.f);
    EXPECT_EQ(health->GetMaxHP(), 75.f);
    EXPECT_EQ(spawned, 1);

    Destroy(main->Object());
    // Destruction takes effect at the frame's end, and with it the character's effects context
    // must go, or the system would keep an entry for a dead object.
    RunFrames(1);
    EXPECT_EQ(EffectsSystem::ContextOf(main), nullptr);
}

} // namespace
} // namespace Drune
