/*
 * On start, joins the object's character to the effects system, then applies the effects of what
 * it wears, in that order.
 */
#include "games/sandbox/yard/YardEffects.h"

#include "engine/scene/SceneObject.h"
#include "framework/characters/CharacterMain.h"
#include "framework/characters/EquipmentModule.h"
#include "framework/stats/EffectsSystem.h"

namespace Yard {

void YardEffects::OnStart() {
    Drune::CharacterMain* character = Object().Get<Drune::CharacterMain>();
    // One that already has a context is skipped, or its items' effects would be applied twice.
    if (!character || Drune::EffectsSystem::ContextOf(character))
        return;
    character->RegisterToEffectsContext(nullptr);
    if (auto* equipment = Object().Get<Drune::EquipmentModule>())
        for (const std::shared_ptr<Drune::EquipableItem>& item : equipment->GetAllEquippedItems())
            equipment->AddItemEffects(item);
}

} // namespace Yard
