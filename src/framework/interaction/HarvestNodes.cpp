/*
 * Implements the steps of a harvest tree, which pass their results on through the blackboard.
 * SelectHarvestSubjects stores the chosen subjects, their inventories, the harvester's inventories
 * and the yield; PickupHarvestTool reads the subjects, while TransferItems and DropItems read
 * inventories and yield when they start. UseHarvestTool stores its handler under the key that
 * HarvestBTData clears on Dispose. A list missing from the blackboard is read as empty, so a
 * transfer without a selection moves nothing and still succeeds.
 */
#include "framework/interaction/HarvestNodes.h"

#include "engine/scene/SceneObject.h"
#include "framework/characters/EquipmentModule.h"
#include "framework/interaction/AnimationEventHandler.h"
#include "framework/interaction/BaseInteractor.h"
#include "framework/interaction/HarvestBTData.h"
#include "framework/interaction/InteractableInventory.h"
#include "framework/utils/SceneObjectExtensions.h"

#include <algorithm>
#include <stdexcept>

using Drune::EquipmentModule;
using Drune::InteractionSystem::AnimationEventHandler;
using Drune::InteractionSystem::BaseInteractable;
using Drune::InteractionSystem::Harvestable;
using Drune::InteractionSystem::HarvestBTData;
using Drune::ResourceSystem::InventoryEntry;
using Drune::ResourceSystem::InventoryModule;
using Drune::ResourceSystem::ResourceConfig;
using Engine::Ref;

namespace {

// An absent key gives a new empty list, so callers can loop over the result without a check.
template <class T>
std::shared_ptr<T> ReadShared(Drune::BehaviourTree::BTData* data, const char* key) {
    const auto* value = data ? data->Read<std::shared_ptr<T>>(key) : nullptr;
    return value ? *value : std::make_shared<T>();
}

// Null when the data is not that of a harvest, or when the harvester has no equipment module.
EquipmentModule* HarvesterEquipment(Drune::BehaviourTree::BTData* data) {
    const auto* harvest = dynamic_cast<HarvestBTData*>(data);
    return harvest ? harvest->harvesterEquipmentModule.Get() : nullptr;
}

// The fallback is static because the result is a reference that must outlive the call.
const std::string& ToolOf(const Ref<BaseInteractable>& subject) {
    static const std::string none;
    const auto* harvestable = dynamic_cast<const Harvestable*>(subject.Get());
    return harvestable ? harvestable->RequiredToolType : none;
}

} // namespace

void SelectHarvestSubjects::OnStart() {
    harvestData = std::dynamic_pointer_cast<HarvestBTData>(data);
    selectedSubjects = std::make_shared<HarvestSubjects>();
    // The blackboard shares this list, so refilling it in OnUpdate needs no second store.
    data->Blackboard[SelectedSubjectsKey] = selectedSubjects;
    destinationInventories = std::make_shared<HarvestInventories>();
    if (data->Interactor)
        for (InventoryModule* inventory : data->Interactor->Object().GetAllInChildren<InventoryModule>())
            destinationInventories->emplace_back(inventory);
}

Drune::BehaviourTree::Node::State SelectHarvestSubjects::OnUpdate() {
    if (harvestData && harvestData->harvesterAnimator)
        harvestData->harvesterAnimator->CrossFade("Idle", 0.1f);
    // Emptied before choosing, because Chooses compares each candidate with the first one already
    // in the list.
    selectedSubjects->clear();
    // Subjects that need no tool come first, so when one of them is chosen, only others without a
    // tool can join it. The sort is stable and reorders the shared subject list itself.
    std::ranges::stable_sort(data->Subjects, {}, [](const Ref<BaseInteractable>& subject) { return ToolOf(subject); });
    for (const Ref<BaseInteractable>& subject : data->Subjects)
        if (auto* harvestable = dynamic_cast<Harvestable*>(subject.Get()); harvestable && Chooses(*harvestable))
            selectedSubjects->emplace_back(harvestable);
    // After a failure the source and yield keys keep what an earlier pass stored, so nodes that
    // read them should follow only a success.
    if (selectedSubjects->empty())
        return State::Failure;
    auto sources = std::make_shared<HarvestInventories>();
    for (const Ref<Harvestable>& chosen : *selectedSubjects)
        sources->push_back(chosen->ProviderInventory);
    auto entries = std::make_shared<HarvestEntries>();
    // The first subject's kinds and step amount apply to the whole selection: if it yields 2 and
    // three subjects are chosen, TransferItems by default tries to take 2 from each, 6 together.
    Harvestable& first = *selectedSubjects->front();
    for (const ResourceConfig* resource : first.ResourceList())
        entries->emplace_back(*resource, first.ProvidedAmountInEachStep);
    data->Blackboard[SourceInventoriesKey] = sources;
    data->Blackboard[DestinationInventoriesKey] = destinationInventories;
    data->Blackboard[TransferEntriesKey] = entries;
    return State::Success;
}

// Room is counted for the subject's first kind, in the inventories that take it: room for something else would only
// give strokes that move nothing.
bool SelectHarvestSubjects::Chooses(Harvestable& subject) const {
    const std::vector<const ResourceConfig*>& kinds = subject.ResourceList();
    if (!subject.ProviderInventory || kinds.empty() || subject.ProviderInventory->GetAmount(*kinds.front()) < 1)
        return false;
    // This also rejects subjects that may be harvested with full inventories: that exemption
    // covers a lack of room, not a lack of inventories.
    if (destinationInventories->empty()) {
        Engine::Log::Error("Destination Inventory Tag not found in Resource System");
        return false;
    }
    const ResourceConfig& kind = *kinds.front();
    const auto hasRoom = [&](const Ref<InventoryModule>& inventory) {
        return inventory && inventory->AllowsResource(kind) && inventory->ResourceAvailableCapacity(kind) > 0;
    };
    if (!subject.CanBeHarvestedWhenHarverterInventoryFull && std::ranges::none_of(*destinationInventories, hasRoom))
        return false;
    // Only the first choice is checked against the equipment; the later ones pass by needing the
    // same tool.
    if (!selectedSubjects->empty())
        return subject.RequiredToolType == selectedSubjects->front()->RequiredToolType;
    const EquipmentModule* equipment = HarvesterEquipment(data.get());
    return !subject.IsToolRequiredToInteract() || (equipment && equipment->HasTool(subject.RequiredToolType));
}

Drune::BehaviourTree::Node::State PickupHarvestTool::OnUpdate() {
    const std::shared_ptr<HarvestSubjects> selected = ReadShared<HarvestSubjects>(data.get(), "SelectedSubjects");
    // Fails when there is no tool to take, which lets the tree tell this case from a pickup.
    if (selected->empty() || !selected->front() || !selected->front()->IsToolRequiredToInteract())
        return State::Failure;
    if (EquipmentModule* equipment = HarvesterEquipment(data.get()))
        equipment->PickUpTool(selected->front()->RequiredToolType);
    return State::Success;
}

void UseHarvestTool::OnStart() {
    const auto* harvest = dynamic_cast<HarvestBTData*>(data.get());
    harvesterAnimator = harvest ? harvest->harvesterAnimator : nullptr;
    if (harvesterAnimator)
        harvesterAnimator->CrossFade("Attack", 0.1f);
    if (!data->Interactor)
        return;
    // A handler already on the harvester is reused, and Setup binds it to the data of this
    // harvest.
    auto& handler = Drune::SceneObjectExtensions::GetComponentOrAdd<AnimationEventHandler>(data->Interactor->Object());
    handler.Setup(data);
    data->Blackboard[HarvestBTData::AnimEventHandlerKey] = Ref<AnimationEventHandler>(handler);
}

// Read at each start, since every successful selection stores new source and yield lists.
void TransferItems::OnStart() {
    destinationInventories =
        ReadShared<HarvestInventories>(data.get(), SelectHarvestSubjects::DestinationInventoriesKey);
    sourceInventories = ReadShared<HarvestInventories>(data.get(), SelectHarvestSubjects::SourceInventoriesKey);
    transferEntries = ReadShared<HarvestEntries>(data.get(), SelectHarvestSubjects::TransferEntriesKey);
}

Drune::BehaviourTree::Node::State TransferItems::OnUpdate() {
    for (const InventoryEntry& entry : *transferEntries) {
        const ResourceConfig& resource = entry.GetResourceConfig();
        // Taken from each source in full, or once from the sources together, in order.
        int wanted = entry.Amount;
        // With an entry of 3, sources holding 2 and 5, and room enough, separate withdrawal moves
        // 2 and 3; withdrawal from them together moves 2 and then the remaining 1.
        for (const Ref<InventoryModule>& source : *sourceInventories) {
            if (!source)
                continue;
            const int amount =
                std::min(source->GetAmount(resource), withrawAmountFromEachSourceSeparately ? entry.Amount : wanted);
            if (amount < 1)
                continue;
            const int moved = Spread(*source, resource, amount);
            // Reduced by what really moved, so a source whose goods found no room leaves the
            // demand to the next.
            if (!withrawAmountFromEachSourceSeparately && (wanted -= moved) < 1)
                break;
        }
    }
    return State::Success;
}

// A destination that is full, or refuses, passes the rest on to the next one; what none takes stays in the source.
int TransferItems::Spread(InventoryModule& source, const ResourceConfig& resource, int amount) const {
    int moved = 0;
    for (const Ref<InventoryModule>& destination : *destinationInventories) {
        if (!destination || !destination->AllowsResource(resource))
            continue;
        // To place 5 in destinations with room for 2 and 10, the first is filled with 2 and the
        // second takes the last 3, which returns 5. Only transfers that report success are
        // counted.
        const int room = destination->ResourceAvailableCapacity(resource);
        if (amount < room) {
            if (source.TransferTo(resource, *destination, amount))
                return moved + amount;
            continue;
        }
        if (room >= 1 && source.TransferTo(resource, *destination, room))
            amount -= room, moved += room;
        if (amount <= 0)
            return moved;
    }
    return moved;
}

void DropItems::OnStart() {
    _sourceInventories = ReadShared<HarvestInventories>(data.get(), SelectHarvestSubjects::SourceInventoriesKey);
    _transferEntries = ReadShared<HarvestEntries>(data.get(), SelectHarvestSubjects::TransferEntriesKey);
}

Drune::BehaviourTree::Node::State DropItems::OnUpdate() {
    for (const InventoryEntry& entry : *_transferEntries) {
        const ResourceConfig& resource = entry.GetResourceConfig();
        // Each kind is dropped from the first source that holds some, one source per update. The
        // quantity comes from the chunk setting and not from the entry: of 7 held, a chunk of 1
        // drops 1, and without chunks all 7 go.
        for (const Ref<InventoryModule>& source : *_sourceInventories)
            if (const int held = source ? source->GetAmount(resource) : 0; held > 0) {
                const int amount = _withdrawInChunks ? std::min(held, _chunkAmount) : held;
                source->DropItem(resource, _dropRangeMin, _dropRangeMax, _dropDuration, _jumpPower, amount);
                break;
            }
    }
    return State::Success;
}

// Succeeds without equipment too; a harvest that ends before this node has its tool dropped by
// HarvestBTData::Dispose.
Drune::BehaviourTree::Node::State DropHarvestTool::OnUpdate() {
    if (EquipmentModule* equipment = HarvesterEquipment(data.get()))
        equipment->DropTool();
    return State::Success;
}
