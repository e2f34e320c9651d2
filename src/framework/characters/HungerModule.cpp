/*
 * Keeps a counter of food cycles and a hungry flag. Eating raises the counter and clears the flag,
 * while `GetHungry` lowers the counter. The routine started in `Init` waits for zero, then takes
 * the remembered effect off the character and sets the flag.
 */
#include "framework/characters/HungerModule.h"

#include "engine/scene/SceneObject.h"
#include "framework/characters/CharacterMain.h"
#include "framework/stats/EffectsSystem.h"
#include "framework/utils/AssetKeyHelper.h"

namespace Drune {

void HungerModule::Init() {
    _hungerRoutine = StartRoutine(Hunger());
}

void HungerModule::Dispose() {
    _hungerRoutine.Stop();
}

Routine HungerModule::Hunger() {
    while (true) {
        if (!_isHungry) {
            co_await Until([this] { return _currentCycleCount == 0; });
            RunOutOfFood();
        }
        // While the character is hungry this is the loop's only suspension; without it the routine
        // would spin forever inside one frame.
        co_await EndOfFrame();
    }
}

void HungerModule::RunOutOfFood() {
    if (currentRationEffect)
        EffectsSystem::RemoveEffect(currentRationEffect, Character());
    currentRationEffect.reset();
    _isHungry = true;
}

void HungerModule::OnEatFood(std::shared_ptr<Effect> bonusEffect) {
    currentRationEffect = std::move(bonusEffect);
    // A portion adds to what is left: a meal with 2 cycles remaining gives 7.
    _currentCycleCount += CYCLES_PER_PORTION;
    if (currentRationEffect)
        EffectsSystem::AddEffect(currentRationEffect, Character());
    _isHungry = false;
}

void HungerModule::GetHungry(int reducedCycleCount) {
    // Stopping at 0 matters because `Hunger` tests for exactly 0: 3 cycles reduced by 5 give 0,
    // not -2.
    _currentCycleCount = std::max(_currentCycleCount - reducedCycleCount, 0);
}

int HungerModule::GetFoodCyclePoint(const ResourceSystem::ResourceConfig& food) const {
    // Foods match by the address of the loaded asset, and the first matching entry wins.
    for (const FoodEntry& entry : _foodCyclePoints)
        if (AssetKeyHelper::GetAsset<ResourceSystem::ResourceConfig>(entry.FoodConfig) == &food)
            return entry.CycleCount;
    return 0;
}

const std::vector<ResourceSystem::ResourceConfig*>& HungerModule::AllFoods() {
    // Built on the first call and kept, so entries added to `_foodCyclePoints` afterwards do not
    // appear.
    if (!_allFoods_) {
        _allFoods_.emplace();
        for (const FoodEntry& entry : _foodCyclePoints)
            _allFoods_->push_back(AssetKeyHelper::GetAsset<ResourceSystem::ResourceConfig>(entry.FoodConfig));
    }
    return *_allFoods_;
}

const CharacterMain* HungerModule::Character() const {
    return Object().Get<CharacterMain>();
}

} // namespace Drune
