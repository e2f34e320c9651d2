#pragma once

#include "engine/animation/Animator.h"
#include "framework/behaviour/Node.h"
#include "framework/resources/InventoryEntry.h"

#include <vector>

namespace Drune::InteractionSystem {
class Harvestable;
class HarvestBTData;
} // namespace Drune::InteractionSystem

namespace Drune::ResourceSystem {
class InventoryModule;
}

// The steps of a harvest. They belong only in trees whose data is a `HarvestBTData`, and `SelectHarvestSubjects` must
// have run in the same pass before the nodes that read what it chose.

/// Handles, since a subject may go while its harvest runs.
using HarvestInventories = std::vector<Engine::Ref<Drune::ResourceSystem::InventoryModule>>;
using HarvestSubjects = std::vector<Engine::Ref<Drune::InteractionSystem::Harvestable>>;
using HarvestEntries = std::vector<Drune::ResourceSystem::InventoryEntry>;

/// Chooses the subjects of this step: those that hold some of their first kind, have room to go to, and need the tool
/// of the first one chosen, which the harvester must own. It stores them with what each step yields.
class SelectHarvestSubjects
    : public Drune::BehaviourTree::NodeKind<SelectHarvestSubjects, Drune::BehaviourTree::ActionNode> {
public:
    static constexpr const char* SelectedSubjectsKey = "SelectedSubjects";
    static constexpr const char* SourceInventoriesKey = "sourceInventories";
    static constexpr const char* DestinationInventoriesKey = "destinationInventories";
    static constexpr const char* TransferEntriesKey = "transferEntries";

    std::shared_ptr<Drune::InteractionSystem::HarvestBTData> harvestData;
    std::shared_ptr<HarvestSubjects> selectedSubjects;
    std::shared_ptr<HarvestInventories> destinationInventories;

protected:
    void OnStart() override;
    State OnUpdate() override;

private:
    bool Chooses(Drune::InteractionSystem::Harvestable& subject) const;
};

/// Takes in hand the tool that the first chosen subject needs; fails when it needs none.
class PickupHarvestTool : public Drune::BehaviourTree::NodeKind<PickupHarvestTool, Drune::BehaviourTree::ActionNode> {
protected:
    State OnUpdate() override;
};

/// Starts the striking animation and puts on the harvester the handler whose gather moment the tree waits for.
class UseHarvestTool : public Drune::BehaviourTree::NodeKind<UseHarvestTool, Drune::BehaviourTree::ActionNode> {
public:
    Engine::Ref<Engine::Animator> harvesterAnimator;

protected:
    void OnStart() override;
    State OnUpdate() override { return State::Success; }
};

/// Moves each step's yield from every chosen subject into the harvester's inventories, in their order; what none of
/// them takes stays in the subject.
class TransferItems : public Drune::BehaviourTree::NodeKind<TransferItems, Drune::BehaviourTree::ActionNode> {
public:
    std::shared_ptr<HarvestInventories> destinationInventories;
    std::shared_ptr<HarvestInventories> sourceInventories;
    std::shared_ptr<HarvestEntries> transferEntries;
    /// The other way of withdrawing does not exist, and throws.
    bool withrawAmountFromEachSourceSeparately = true;

protected:
    void OnStart() override;
    State OnUpdate() override;

private:
    /// How much went to the destinations.
    int Spread(Drune::ResourceSystem::InventoryModule& source, const Drune::ResourceSystem::ResourceConfig& resource,
               int amount) const;
};

/// Throws each step's yield out onto the ground instead.
class DropItems : public Drune::BehaviourTree::NodeKind<DropItems, Drune::BehaviourTree::ActionNode> {
public:
    bool _withdrawInChunks = true;
    int _chunkAmount = 1;
    float _dropRangeMin = 2.f;
    float _dropRangeMax = 3.f;
    float _dropDuration = 1.f;
    float _jumpPower = 1.f;
    std::shared_ptr<HarvestInventories> _sourceInventories;
    std::shared_ptr<HarvestEntries> _transferEntries;

protected:
    void OnStart() override;
    State OnUpdate() override;
};

/// Puts the tool away.
class DropHarvestTool : public Drune::BehaviourTree::NodeKind<DropHarvestTool, Drune::BehaviourTree::ActionNode> {
protected:
    State OnUpdate() override;
};
