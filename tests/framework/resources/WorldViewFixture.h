#pragma once

#include "ResourceFixture.h"
#include "framework/resources/ResourceBehaviourPool.h"
#include "framework/resources/WorldInventoryVisualizer.h"

namespace Drune::ResourceSystem {

/// Resources whose units are small objects, and world views of given kinds over inventories, started.
class WorldViewTest : public ResourceTest {
protected:
    WorldViewTest() {
        const auto unit = [](SceneObject& parent) -> SceneObject& {
            SceneObject& log = parent.AddChild("Log");
            log.SetLocalScale(0.5f);
            return log;
        };
        ResourceConfig wood;
        wood.ResourceTemplate = Template<>(unit);
        ResourceConfig::Register("Units/Plank", wood);
    }

    static const ResourceConfig& Plank() { return ResourceSystem::GetConfig("Plank"); }

    /// A stored-nowhere inventory of planks.
    static InventoryModule& NewPile(std::string capacity = "-1", int planks = 0) {
        InventoryModule& pile = NewInventory({.capacity = std::move(capacity)});
        pile.AddAllowedResource(Plank());
        pile.InitializeAmountCacheMap();
        if (planks > 0)
            pile.AddToInventory(Plank(), planks, false);
        return pile;
    }

    /// A view of the kind over the inventory at a place, with `slots` slots a metre apart; `setup` runs before it
    /// wakes.
    template <class View = WorldInventoryVisualizer>
    View& NewView(InventoryModule& inventory, Vec3 place = Vec3(0.f), int slots = 0,
                  std::function<void(View&)> setup = {}) {
        View* view = nullptr;
        BuildTree([&] {
            SceneObject& object = NewObject("View");
            object.SetPosition(place);
            view = &object.Add<View>();
            view->Inventories = {Ref(inventory)};
            for (int i = 0; i < slots; ++i)
                view->_resourceSlots.emplace_back(&object.AddChild("Slot", {float(i), 0.f, 0.f}));
            if (setup)
                setup(*view);
        });
        RunFrames();
        return *view;
    }

    /// Lets every flight and fade end.
    void Settle() { RunSeconds(1.5f); }
};

} // namespace Drune::ResourceSystem
