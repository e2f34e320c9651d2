/*
 * Instantiates the initializer templates from one asset folder, records what each module waits
 * for, and starts a module once its list is empty. Gather has to run before CheckAndTrigger, which
 * opens with the modules that have no dependencies. From then on each finish drives the next
 * round: OnModuleFinished strikes the finished key from the lists and triggers again, until as
 * many modules have finished as were gathered.
 */
#include "framework/core/ModuleGraph.h"

#include "engine/assets/Assets.h"
#include "engine/scene/Template.h"
#include "framework/utils/TypeName.h"

namespace Drune {

void ModuleGraph::Gather(SceneObject& parent) {
    for (const Template<>* source : Assets::LoadAll<Template<>>(Assets::PathsIn(InitializersFolder))) {
        // The prototype is inspected first, so a template without an initializer puts nothing into
        // the scene.
        const BaseInitializer* prototype = source->Prototype().Get<BaseInitializer>();
        if (!prototype)
            continue;
        Log::Info("[CORE] Found initializer: {} ({})", prototype->Object().Name(), FullTypeName(typeid(*prototype)));
        Add(Template<BaseInitializer>(*source).InstantiateUnder(parent));
    }
}

void ModuleGraph::Add(BaseInitializer& initializer) {
    const DruneModuleKey key = initializer.ModuleKey();
    // Checked before either map is written, since the assignments below would silently replace the
    // first module.
    if (_activeInitializers.Contains(key))
        throw std::invalid_argument("Two initializers have the module key " + NameOf(key) + '.');
    _activeInitializers[key] = initializer;
    _initializationMap[key] = initializer.ModuleDependencies();
}

void ModuleGraph::CheckAndTrigger() {
    const std::scoped_lock lock(_mapLock);
    // A module that finishes inside StartInit re-enters this method through OnModuleFinished while
    // this loop still runs. That changes only the lists inside the map, not its entries, so the
    // iteration stays valid.
    for (const auto& [key, waitingFor] : _initializationMap)
        if (waitingFor.empty())
            Start(*_activeInitializers.At(key));
        else
            Log::Info("[DRUNE] Skipping module initialization {}. It has {} more dependencies to be initialized.",
                      NameOf(key), waitingFor.size());
}

void ModuleGraph::Start(BaseInitializer& initializer) {
    // Each round visits all modules with an empty list, including those that are already running
    // or done.
    if (initializer.Status() != BaseInitializer::InitStatus::NotStarted)
        return;
    Log::Info("[DRUNE] Starting initialization for {}", NameOf(initializer.ModuleKey()));
    // Subscribed before StartInit, or a finish inside that call would be missed.
    initializer.ModuleInitialized.Subscribe(this, &ModuleGraph::OnModuleFinished);
    initializer.StartInit();
}

void ModuleGraph::OnModuleFinished(BaseInitializer& initializer) {
    const DruneModuleKey finished = initializer.ModuleKey();
    initializer.ModuleInitialized.Unsubscribe(this);
    Log::Info("[DRUNE] Finalized initialization for {}", NameOf(finished));
    // Marked before the event is raised, so a listener that asks IsFinalized for this key gets
    // true.
    const int finishedCount = MarkFinalized(finished);
    ModuleInitialized.Raise(finished);

    const std::scoped_lock lock(_mapLock);
    // With B waiting for A and C, the finish of A leaves only C and B is skipped; the finish of C
    // empties the list and B starts. A dependency must be the key of a gathered module, since
    // nothing else removes it from the list.
    for (auto& [key, waitingFor] : _initializationMap)
        std::erase(waitingFor, finished);
    if (finishedCount != _initializationMap.Count())
        CheckAndTrigger();
    else
        Log::Info("[DRUNE] All modules are initialized. Module Count: {}", finishedCount);
}

int ModuleGraph::MarkFinalized(DruneModuleKey key) {
    const std::scoped_lock lock(_finalizedLock);
    _finalizedInitializers.insert(key);
    return int(_finalizedInitializers.size());
}

bool ModuleGraph::IsFinalized(DruneModuleKey key) const {
    const std::scoped_lock lock(_finalizedLock);
    return _finalizedInitializers.contains(key);
}

} // namespace Drune
