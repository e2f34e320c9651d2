/*
 * Runs a stage as one coroutine and reaches the next stage by loading the scene again. When a run
 * is already under way OnStart calls Init itself; otherwise the stage waits until something else
 * calls it. StartGame then spawns a wave, waits for the wave signal and walks on, and after the
 * last wave it goes through the chest and the gates. Static members and the skill constants carry
 * the run across the load, while the instance flags start afresh with each new manager. The world
 * number and the best stage are kept in the store.
 */
#include "games/gate_run/run/VJGameManager.h"

#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scenes.h"
#include "engine/store/Store.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "framework/feedback/FloatingBase.h"
#include "framework/feedback/SoundManager.h"
#include "games/gate_run/chest/VJChest.h"
#include "games/gate_run/chest/VJChestManager.h"
#include "games/gate_run/chest/VJChestUI.h"
#include "games/gate_run/economy/VJCurrencyManager.h"
#include "games/gate_run/economy/VJEnergyManager.h"
#include "games/gate_run/enemies/VJEnemySpawner.h"
#include "games/gate_run/gates/VJGateManager.h"
#include "games/gate_run/hero/VJPlayer.h"
#include "games/gate_run/menu/VJEndUI.h"
#include "games/gate_run/menu/VJLoadingScreen.h"
#include "games/gate_run/menu/VJMainMenu.h"
#include "games/gate_run/run/VJSkillConstants.h"
#include "games/gate_run/skills/VJSkillManager.h"

namespace VJ {
namespace {

constexpr const char* WorldIndexKey = "WorldIndex";
constexpr const char* MaxReachedStageKey = "MaxReachedStage";
constexpr const char* FadeAmount = "_FadeAmount";
constexpr float WalkSeconds = 2.f;
/// How far the scrolling textures move for one walk, in sprite widths.
constexpr Vec2 TextureWalk{1.36f, 0.f};

} // namespace

int VJGameManager::WorldIndex() {
    const int index = Store::GetInt(WorldIndexKey, 1);
    if (index >= 1)
        return index;
    // Once, since the world is asked for at every damage number.
    Log::WriteOnce(LogLevel::Warning,
                   fmt::format("The stored {} {} is below 1; it is read as 1.", WorldIndexKey, index));
    return 1;
}

void VJGameManager::SetWorldIndex(int index) {
    Store::SetInt(WorldIndexKey, index);
}

int VJGameManager::MaxReachedStage() {
    return Store::GetInt(MaxReachedStageKey, 0);
}

void VJGameManager::SetMaxReachedStage(int stage) {
    Store::SetInt(MaxReachedStageKey, stage);
}

// With three worlds, world 4 gives (4 - 1) % 3 = 0, the first one again. The modulo never meets a
// zero size, because loading an empty folder of worlds throws.
int VJGameManager::LevelConfigIndex() {
    return (WorldIndex() - 1) % int(VJLevelConfig::Worlds().size());
}

// A list set on the component takes precedence over the loaded worlds, and the world number then
// wraps by that list's own length.
const VJLevelConfig& VJGameManager::LevelConfig() const {
    if (LevelConfigs.empty())
        return VJLevelConfig::Worlds().at(std::size_t(LevelConfigIndex()));
    return *LevelConfigs.at(std::size_t((WorldIndex() - 1) % int(LevelConfigs.size())));
}

// With five stages in the first world, StageIndex 2 in world 3 gives 2 + (3 - 1) * 5 = 12.
int VJGameManager::GlobalStage() const {
    const int firstWorldStages =
        LevelConfigs.empty() ? VJLevelConfig::Worlds().front().StageCount() : LevelConfigs.front()->StageCount();
    return StageIndex + (WorldIndex() - 1) * firstWorldStages;
}

void VJGameManager::OnWake() {
    if (HasRunStarted) {
        if (LoadingScreen)
            LoadingScreen->LoadTime = 0.f;
    } else {
        // Only outside a run: between stages this would wipe the chest bonuses and the hero's
        // current health.
        VJSkillConstants::Reload();
    }
    _instance = this;
    FloatingBase::Init();
    FindCamera();
}

void VJGameManager::FindCamera() {
    // This wakes before the camera does, so it may have to look again at its first frame.
    if (Camera* camera = Camera::Main(); camera && !_mainCamera)
        _mainCamera = camera->Object();
}

void VJGameManager::OnStart() {
    FindCamera();
    if (!HasRunStarted)
        return;
    // A continued run then puts the camera at x 0 at once, while a run started from the menu only
    // gets the half-second slide in StartGame.
    Init();
    if (_mainCamera)
        _mainCamera->SetPosition(Vec3(0.f, _mainCamera->Position().y, _mainCamera->Position().z));
}

void VJGameManager::OnDestroy() {
    // The event is static and outlives this object, so the listener has to be removed by hand.
    OnWaveFinished.Unsubscribe(this);
    SetFade(1.f);
}

void VJGameManager::Init() {
    // A second StartGame beside the first would spawn the waves twice.
    if (_isInitialized)
        return;
    StartRoutine(StartGame());
}

Routine VJGameManager::StartGame() {
    HasRunStarted = true;
    _isInitialized = true;
    if (MainMenu && MainMenu->MainMenuCanvas)
        MainMenu->MainMenuCanvas->Object().SetActive(false);
    if (_bottomUI)
        _bottomUI->SetActive(true);
    for (const Ref<SceneObject>& campfire : _campfires)
        if (campfire)
            campfire->SetActive(false);
    if (_inGameSettingsButton)
        _inGameSettingsButton->SetActive(true);
    FindCamera();
    if (_mainCamera)
        MoveXTo(_mainCamera, 0.f, 0.5f);

    // Throws if StageIndex is not a stage of the current world.
    const VJEnemyConfig& stage = LevelConfig().EnemyConfigs.at(std::size_t(StageIndex));
    EnemySpawner->Init(stage);
    if (EnergyManager)
        EnergyManager->Enabled = true;
    OnWaveFinished.Subscribe(this, &VJGameManager::WalkingReady);
    // Replaces the count, so dodges left over from the last stage do not add up.
    VJSkillConstants::PlayerDodgeCount = VJSkillConstants::PlayerDodgePerStage;

    const int waveCount = int(stage.Waves.size());
    for (int i = 0; i < waveCount; ++i) {
        const bool isLastWave = i == waveCount - 1;
        EnemySpawner->SpawnNextWave();
        SkillManager->SetCardsEnabled(true);
        co_await Until([this] { return _readyForWalking || _hasEnded; });
        // A hero killed by a late arrow ends the stage here, whatever the spawner says.
        if (_hasEnded)
            co_return;
        // Cleared before the next wave; left set, it would end the next wait at once.
        _readyForWalking = false;
        // With a maximum of 250 and one increment of 0.1 this is 25; without that reward it is 0.
        Player->GetHealed(VJSkillConstants::PlayerMaxHealth() * VJSkillConstants::HealPerWavePercent, true);
        if (isLastWave && _finalStage) {
            // The end screen is set up before the world number and StageIndex change, so it still
            // sees the world that was just finished.
            ShowEndUI(true);
            SetWorldIndex(WorldIndex() + 1);
            ResetWorldProgress();
            co_return;
        }
        SkillManager->SetCardsEnabled(false);
        co_await Seconds(1.f);
        // The hero can die during any wait, so the flag is looked at again before the stage goes
        // on.
        if (_hasEnded)
            co_return;
        if (isLastWave) {
            if (EnergyManager)
                EnergyManager->Enabled = false;
            // Set up before the last walk, so that the gates and the chest are in place while the
            // scenery moves.
            GateManager->Init();
            if (ChestManager)
                ChestManager->Init();
        }
        co_await WalkOn();
        if (_hasEnded)
            co_return;
    }

    if (ChestManager && ChestManager->Chest)
        ChestManager->Chest->Open();
    co_await Seconds(VJGateManager::LastGateType == VJGateType::None ? 0.8f : 1.3f);
    if (ChestManager && ChestManager->ChestUI) {
        Ref<VJChestUI> chestUI = ChestManager->ChestUI;
        chestUI->Show();
        // A chest UI that no longer exists counts as done, or the routine would wait forever.
        const auto rewardTaken = [chestUI] { return !chestUI || chestUI->RewardSelected; };
        co_await Until(rewardTaken);
    }
    GateManager->ActivateGates();
    co_await Until([] { return VJGateManager::AnyGatePicked; });
    if (_hasEnded)
        co_return;
    EnterPickedGate();
}

// The textures, the ground and the slow background all move linearly over the same two seconds,
// which keeps them in step. The slow background covers 5 units while the ground covers 10.
Routine VJGameManager::WalkOn() {
    Player->_animator->CrossFade("Walk", 0.1f);
    SoundManager::PlayClip("Walk", {.volume = 0.25f});
    for (const Ref<SpriteRenderer>& renderer : _backgroundRenderers)
        if (renderer)
            TextureOffsetTo(renderer->OwnMaterial(), TextureWalk, WalkSeconds).Relative().With(Ease::Linear);
    MoveXTo(BackgroundObjects, BackgroundObjects->Position().x - WalkDistance, WalkSeconds).With(Ease::Linear);
    if (SlowBackground)
        MoveXTo(SlowBackground, SlowBackground->Position().x - WalkDistance / 2.f, WalkSeconds).With(Ease::Linear);
    co_await Seconds(WalkSeconds);
    // A hero who died on the way must not be put back into the idle pose.
    if (!Player->IsDead())
        Player->_animator->CrossFade("Idle", 0.1f);
}

// Needs a picked gate, since PickedGate is dereferenced. The chain is the hero's walk into the
// gate, then a fade of 0.75 seconds, then SucceedStage.
void VJGameManager::EnterPickedGate() {
    Player->EnterGate(*GateManager->PickedGate, [this] {
        const float from = Fade();
        _fadeTween = ValueTo(this, from, -0.05f, 0.75f, [this](float amount) { SetFade(amount); })
                         .With(Ease::Linear)
                         .OnComplete(Call(*this, &VJGameManager::SucceedStage));
    });
}

// Without a fade image this reports 1, so the tween still runs and still leads to SucceedStage.
float VJGameManager::Fade() const {
    return _fade ? _fade->OwnMaterial().GetFloat(FadeAmount) : 1.f;
}

void VJGameManager::SetFade(float amount) {
    if (_fade)
        _fade->OwnMaterial().SetFloat(FadeAmount, amount);
}

// The index goes up first, so the record and the final-stage test concern the stage being entered.
// In a world of five stages, leaving index 3 gives 4, and 4 + 1 equals the count, so the next
// stage is final. All of it has to be set before the load, as the new scene reads it.
void VJGameManager::SucceedStage() {
    ++StageIndex;
    const int globalStage = GlobalStage();
    if (globalStage > MaxReachedStage())
        SetMaxReachedStage(globalStage);
    if (LevelConfig().StageCount() == StageIndex + 1)
        _finalStage = true;
    Scenes::Load(ScenePath);
}

void VJGameManager::ShowEndUI(bool success) {
    if (_hasEnded)
        return;
    _hasEnded = true;
    if (EnergyManager)
        EnergyManager->Enabled = false;
    if (EndUI)
        EndUI->Init(success);
}

// Loading the scene leaves static members alone, so the run's state is cleared by hand first. With
// HasRunStarted false, the new scene waits for Init instead of continuing.
void VJGameManager::Reload() {
    VJGateManager::LastGateType = VJGateType::None;
    StageIndex = 0;
    VJSkillManager::PlayerSkills.reset();
    GoldCollectedInRun = 0;
    HasRunStarted = false;
    _finalStage = false;
    VJSkillConstants::Reload();
    Scenes::Load(ScenePath);
}

void VJGameManager::ResetWorldProgress() {
    VJSkillConstants::SetPlayerHealthLevel(0);
    VJSkillConstants::SetPlayerArmorLevel(0);
    VJSkillConstants::SetPlayerAttackLevel(0);
    VJSkillManager::SetSkillBaseLevel(VJChestReward::CloseBomb, 0);
    // The stored level is reset even in a scene that has no energy manager.
    if (EnergyManager)
        EnergyManager->SetEnergyGenerationLevel(0);
    else
        Store::SetInt(VJEnergyManager::GenerationLevelKey, 0);
    // Follows the level writes, so that the recalculation meets the zeroed levels.
    VJSkillManager::RecalculateSkillValues();
    StageIndex = 0;
    VJCurrencyManager::SetGold(0);
}

} // namespace VJ
