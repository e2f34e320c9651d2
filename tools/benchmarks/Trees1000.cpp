/*
 * Measures a frame of 1,000 running interactions and counts the memory allocations that such
 * frames make. ShortCycle builds one behaviour tree, which all interactables share. The setup
 * pairs each interactable with an interactor and starts the interaction, and from then on stepping
 * the game does the work.
 */
#include "benchmarks/Allocations.h"
#include "engine/assets/Assets.h"
#include "engine/host/HeadlessGame.h"
#include "engine/scene/Scenes.h"
#include "framework/behaviour/CompositeNodes.h"
#include "framework/behaviour/RepeatNodes.h"
#include "framework/behaviour/UtilityNodes.h"
#include "framework/behaviour/WaitNodes.h"
#include "framework/interaction/BaseInteractable.h"
#include "framework/interaction/BaseInteractor.h"
#include "framework/interaction/InterruptNodes.h"

#include <benchmark/benchmark.h>

namespace Drune::InteractionSystem {
namespace {

using namespace BehaviourTree;

/// A tree of the shape that harvesting has: an interrupt over a sequence that waits between short steps.
std::shared_ptr<InteractionBehaviourTree> ShortCycle() {
    auto wait = std::make_shared<WaitNode>();
    wait->duration = 0.05f;
    // A selector tries its children in order, so the empty sequence is there as the fallback for
    // when the limited step does not succeed.
    auto once = std::make_shared<ExecuteNTimesNode>();
    once->child = std::make_shared<SetMovementPositionNode>();
    auto choice = std::make_shared<SelectorNode>();
    choice->children = {once, std::make_shared<SequencerNode>()};
    auto steps = std::make_shared<SequencerNode>();
    steps->children = {std::make_shared<SetMovementPositionNode>(), choice, wait};
    auto interrupt = std::make_shared<FlagInterruptionNode>();
    interrupt->flagKeys = {"Walking", "Aggro", "Attacking"};
    interrupt->child = steps;
    auto root = std::make_shared<RootNode>();
    root->child = interrupt;
    auto tree = std::make_shared<InteractionBehaviourTree>();
    tree->rootNode = root;
    return tree;
}

/// One whole frame in which 1,000 interactors each tick the tree of their interaction.
void Trees1000(benchmark::State& state) {
    HeadlessGame game;
    // Both assets are registered before any reference by path is made to them below.
    Assets::Register<InteractionConfig>("Interactions/Work", [] { return InteractionConfig(); });
    Assets::Register<InteractionToken>("Tokens/Worker", [] { return InteractionToken(); });
    const std::shared_ptr<const InteractionBehaviourTree> tree = ShortCycle();
    for (int i = 0; i < 1000; ++i) {
        auto& interactable = Scenes::Root().AddChild("Work").Add<BaseInteractable>();
        // The two sides have to match: the interactor lists the interaction that its partner
        // offers, and carries an authorization for the token that its partner accepts.
        interactable.CompatibleInteractionRef = InteractionConfigRef("Interactions/Work");
        interactable.AuthorizedTokenRefs = {InteractionTokenRef("Tokens/Worker")};
        interactable.Interaction = tree;
        auto& interactor = Scenes::Root().AddChild("Worker").Add<BaseInteractor>();
        interactor.AvailableInteractionsRefs = {InteractionConfigRef("Interactions/Work")};
        interactor.AuthorizationTokens = {
            std::make_shared<InteractionAuthorization>(InteractionTokenRef("Tokens/Worker"))};
        interactor.StartInteraction(interactable);
    }
    // This first frame is neither timed nor counted, which keeps one-off work of starting up out
    // of the results.
    game.Step();

    std::size_t allocations = 0;
    for (auto _ : state) {
        const std::size_t before = AllocationCount();
        game.Step();
        allocations += AllocationCount() - before;
    }
    // The counter is a sum over all iterations, not a mean: ten frames with three allocations each
    // show as 30.
    state.counters["allocations"] = double(allocations);
}
BENCHMARK(Trees1000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Drune::InteractionSystem
