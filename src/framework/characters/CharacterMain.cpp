/*
 * Collects a character's modules and initialises them in two stages: waking registers them and
 * runs the Created stage, starting runs the Started stage and marks the character complete. Typed
 * lookups go through the map, while initialisation and joining the effects context walk the
 * registry, which keeps the order of the components.
 */
#include "framework/characters/CharacterMain.h"

#include "engine/scene/SceneObject.h"
#include "framework/characters/AllegianceModule.h"
#include "framework/resources/InventoryModule.h"
#include "framework/stats/EffectsSystem.h"

#include <algorithm>

namespace Drune {

int CharacterMain::GetTeamID() const {
    // The lookup logs a warning when it finds no module, so asking a character without allegiance
    // for its team warns on each call.
    const AllegianceModule* allegiance = GetCharacterModule<AllegianceModule>();
    return allegiance ? allegiance->GetTeamID() : -1;
}

ResourceSystem::InventoryModule* CharacterMain::GetRelevantInventoryByTag(std::string_view tag) const {
    for (ResourceSystem::InventoryModule* inventory : Object().GetAllInChildren<ResourceSystem::InventoryModule>())
        if (inventory->HasVisualizerTag(tag))
            return inventory;
    return nullptr;
}

void CharacterMain::SetCharacterFlag(CharacterFlags flag) {
    // Listeners hear of real changes only: setting a flag that is already set raises nothing.
    if (_currentFlags.insert(flag).second)
        FlagChanged.Raise(flag, true);
}

void CharacterMain::UnsetCharacterFlag(CharacterFlags flag) {
    if (_currentFlags.erase(flag) > 0)
        FlagChanged.Raise(flag, false);
}

void CharacterMain::RegisterToEffectsContext(const IStatsHolder* parent) {
    // The character's own context comes first because the modules are handed the character as
    // their parent.
    EffectsSystem::RegisterContext(*this, parent, true);
    for (const auto& [type, module] : _registry)
        if (module)
            module->RegisterToEffectsContext(this);
}

void CharacterMain::OnWake() {
    RegisterModules();
    InitModules(InitStage::Created);
}

void CharacterMain::OnStart() {
    InitModules(InitStage::Started);
    _initCompleted = true;
}

void CharacterMain::OnDestroy() {
    if (EffectsSystem::ContextOf(this))
        EffectsSystem::Unregister(*this, false);
}

void CharacterMain::RegisterModules() {
    for (const auto& component : Object().Components()) {
        auto* module = dynamic_cast<BaseCharacterModule*>(component.get());
        if (!module)
            continue;
        // The key is the module's dynamic class, so a lookup by a base class does not find a
        // derived module.
        const std::type_index type = typeid(*module);
        if (!_characterModules.emplace(type, Ref<BaseCharacterModule>(module)).second) {
            Log::Warning("[CHARMAIN] {} carries a second {}, which is ignored", Object().Path(),
                         TypeName(typeid(*module)));
            continue;
        }
        _registry.emplace_back(type, Ref<BaseCharacterModule>(module));
    }
}

void CharacterMain::InitModules(InitStage stage) {
    std::vector<BaseCharacterModule*> modules;
    // A module whose stage is Never matches neither of the two calls and stays uninitialised,
    // though it can still be looked up.
    for (const auto& [type, module] : _registry)
        if (module && module->InitStage() == stage)
            modules.push_back(module.Get());
    // Modules of equal order keep the order of their components, which is why the sort has to be
    // stable.
    std::ranges::stable_sort(modules, {}, &BaseCharacterModule::InitOrder);
    for (BaseCharacterModule* module : modules)
        module->Init();
}

void CharacterMain::WarnMissing(const std::type_info& type) const {
    Log::Warning("[CHARMAIN] Character does not have module ({}) on {}", TypeName(type), Object().Path());
}

} // namespace Drune
