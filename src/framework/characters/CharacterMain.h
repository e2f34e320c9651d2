#pragma once

#include "framework/characters/BaseCharacterModule.h"
#include "framework/stats/IStatsHolder.h"
#include "framework/utils/TypeName.h"

#include <set>
#include <typeindex>

namespace Drune::ResourceSystem {
class InventoryModule;
}

namespace Drune {

/// The hub of a character: it finds the modules on its object when created, initialises them in their order, gives
/// typed access to them, holds the character's flags and joins the character to the effects system. Only the modules
/// on the object when it wakes belong to it, so a character is built whole, or its modules are added before it.
class CharacterMain : public Component, public IStatsHolder {
public:
    enum class CharacterFlags { Walking = 0, Aggro = 1, Attacking = 2 };

    static inline Event<CharacterMain&> OnCharacterSpawned;
    Event<CharacterFlags, bool> FlagChanged;
    /// The character's identity in stored data.
    std::string CharacterID;

    /// Only the module of exactly that class; otherwise a warning and null.
    template <class T>
    T* GetCharacterModule() const {
        if (auto module = _characterModules.find(typeid(T)); module != _characterModules.end())
            if (BaseCharacterModule* live = module->second.Get())
                return static_cast<T*>(live);
        WarnMissing(typeid(T));
        return nullptr;
    }
    /// -1 for a character without allegiance.
    int GetTeamID() const;
    ResourceSystem::InventoryModule* GetRelevantInventoryByTag(std::string_view tag) const;

    void SetCharacterFlag(CharacterFlags flag);
    void UnsetCharacterFlag(CharacterFlags flag);
    bool HasFlag(CharacterFlags flag) const { return _currentFlags.contains(flag); }

    /// Null joins the root. Each module's stats then join below the character.
    void RegisterToEffectsContext(const IStatsHolder* parent);
    /// Announces the character through `OnCharacterSpawned`.
    void Init() { OnCharacterSpawned.Raise(*this); }
    bool InitCompleted() const { return _initCompleted; }

    void ListStats(StatList&) override {}

protected:
    void OnWake() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void RegisterModules();
    void InitModules(InitStage stage);
    void WarnMissing(const std::type_info& type) const;

    std::set<CharacterFlags> _currentFlags;
    /// In the order of the components; a second module of a class is ignored with a warning.
    std::vector<std::pair<std::type_index, Ref<BaseCharacterModule>>> _registry;
    std::map<std::type_index, Ref<BaseCharacterModule>> _characterModules;
    bool _initCompleted = false;
};

ENUM_NAMES(CharacterMain::CharacterFlags, Walking, Aggro, Attacking)

} // namespace Drune
