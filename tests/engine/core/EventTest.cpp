/*
 * Checks that references and events cope with listeners that die, leave or join at awkward
 * moments, and that queued pointer input is spread over frames. The event tests change the list of
 * listeners from inside a raise and then read the sums to see who was reached.
 */
#include "engine/core/Event.h"
#include "engine/core/Input.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

// The sum tells which method was called: raising 5 adds 5 through Add and 10 through AddTwice.
struct Listener : Tracked {
    void Add(int amount) { Sum += amount; }
    void AddTwice(int amount) { Sum += 2 * amount; }
    int Sum = 0;
};

TEST(RefTest, StaysDeadWhenItsSlotIsReused) {
    auto first = std::make_unique<Listener>();
    const Ref<Listener> ref = first.get();
    EXPECT_TRUE(ref);
    first.reset();
    // Made right after the first one died, so it may take over the slot that the reference still
    // points to.
    const Listener second;
    EXPECT_FALSE(ref);
    EXPECT_THROW(ref->Add(1), std::logic_error);
}

TEST(EventTest, SkipsListenersThatLeftOrDiedOrJoinedDuringTheRaise) {
    Event<int> event;
    Listener leaver, joiner, stayer;
    auto dying = std::make_unique<Listener>();
    // Subscribed first, so it runs ahead of the listeners it removes. The stayer loses only
    // AddTwice and ends at 5, not 15.
    event.Subscribe(nullptr, [&](int) {
        event.Unsubscribe(&leaver);
        event.Unsubscribe(&stayer, &Listener::AddTwice);
        event.Subscribe(&joiner, &Listener::Add);
        dying.reset();
    });
    event.Subscribe(dying.get(), [](int) { ADD_FAILURE(); });
    event.Subscribe(&leaver, &Listener::Add);
    event.Subscribe(&stayer, &Listener::Add);
    event.Subscribe(&stayer, &Listener::AddTwice);
    event.Raise(5);
    EXPECT_EQ(std::tuple(leaver.Sum, joiner.Sum, stayer.Sum), std::tuple(0, 0, 5));
}

TEST(EventTest, KeepsTheOrderOfJoiningAndLetsGoOfTheDeadAsItGrows) {
    Event<int> event;
    const auto capture = std::make_shared<int>();
    std::string order;
    Listener keeper;
    for (int i = 0; i < 100; ++i) {
        const Listener passer;
        event.Subscribe(&passer, [capture](int) { ADD_FAILURE(); });
        event.Subscribe(&keeper, [&order, i](int) { order += std::to_string(i) + " "; });
    }
    // The test holds one count itself and each stored handler another, so keeping all the dead
    // would give 101.
    EXPECT_LT(capture.use_count(), 50) << "what the dead listeners held is let go";
    event.Raise(0);
    std::string expected;
    for (int i = 0; i < 100; ++i)
        expected += std::to_string(i) + " ";
    EXPECT_EQ(order, expected);
}

TEST(EventTest, ManyJoiningDuringARaiseWaitForTheNextAndTheRaiseGoesOn) {
    Event<int> event;
    std::vector<std::unique_ptr<Listener>> joiners;
    Listener after;
    event.Subscribe(nullptr, [&](int) {
        // Without this check the second raise would add another hundred.
        if (joiners.empty())
            for (int i = 0; i < 100; ++i)
                event.Subscribe(joiners.emplace_back(std::make_unique<Listener>()).get(), &Listener::Add);
    });
    event.Subscribe(&after, &Listener::Add);
    event.Raise(1);
    EXPECT_EQ(after.Sum, 1);
    EXPECT_EQ(joiners.back()->Sum, 0);
    event.Raise(1);
    EXPECT_EQ(std::ranges::count(joiners, 1, [](const auto& joiner) { return joiner->Sum; }), 100);
}

using PointerInputTest = EngineTest;

TEST_F(PointerInputTest, DownAndUpNeverShareAFrameAndLosingFocusLetsGo) {
    Input::QueuePointerDown({1, 1});
    Input::QueuePointerUp({2, 2});
    Input::QueuePointerDown({3, 3});
    _application->SetFocused(false);
    std::string seen;
    for (int frame = 0; frame < 5; ++frame) {
        RunFrames();
        seen += fmt::format("{}{}{} ", Input::PointerWentDown() ? "down" : "", Input::PointerWentUp() ? "up" : "",
                            Input::PointerPosition().x);
    }
    // Each frame takes one change. The lost focus adds the release at 3, and the fifth frame has
    // nothing left but the position.
    EXPECT_EQ(seen, "down1 up2 down3 up3 3 ");
}

} // namespace
} // namespace Engine
