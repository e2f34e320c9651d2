#pragma once

#include "framework/characters/BaseCharacterModule.h"
#include "framework/resources/ResourceConfig.h"
#include "framework/stats/Effect.h"

namespace Drune {

class CharacterMain;

/// Food rations: a meal grants its effect for a number of cycles, and the character turns hungry once they run out.
/// What a cycle is belongs to the game, which counts them down with `GetHungry`.
class HungerModule : public BaseCharacterModule {
public:
    static constexpr int CYCLES_PER_PORTION = 5;

    struct FoodEntry {
        ResourceSystem::ResourceConfigRef FoodConfig;
        int CycleCount = 1;
    };

    std::vector<FoodEntry> _foodCyclePoints;
    std::shared_ptr<Effect> currentRationEffect;

    int InitOrder() const override { return 70; }
    void Init() override;
    /// A second meal replaces the remembered effect and leaves the first on the character.
    void OnEatFood(std::shared_ptr<Effect> bonusEffect);
    /// Never below 0 cycles.
    void GetHungry(int reducedCycleCount);
    /// 0 for a food without an entry.
    int GetFoodCyclePoint(const ResourceSystem::ResourceConfig& food) const;
    const std::vector<ResourceSystem::ResourceConfig*>& AllFoods();
    bool IsHungry() const { return _isHungry; }
    int CurrentCycleCount() const { return _currentCycleCount; }
    void Dispose();

protected:
    void OnDestroy() override { Dispose(); }

private:
    Routine Hunger();
    void RunOutOfFood();
    const CharacterMain* Character() const;

    std::optional<std::vector<ResourceSystem::ResourceConfig*>> _allFoods_;
    bool _isHungry = false;
    RoutineHandle _hungerRoutine;
    int _currentCycleCount = CYCLES_PER_PORTION;
};

} // namespace Drune
