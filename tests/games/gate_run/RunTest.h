#pragma once

#include "engine/render/Camera.h"
#include "framework/feedback/FeedbackTemplates.h"
#include "games/gate_run/enemies/VJEnemyBase.h"
#include "games/gate_run/enemies/VJEnemySpawner.h"
#include "games/gate_run/gates/VJGate.h"
#include "games/gate_run/gates/VJGateManager.h"
#include "games/gate_run/hero/VJPlayer.h"
#include "games/gate_run/run/VJGameManager.h"
#include "games/gate_run/run/VJSkillConstants.h"
#include "games/gate_run/scenes/RunBuilder.h"
#include "games/gate_run/skills/VJSkillManager.h"
#include "support/EngineTest.h"

namespace VJ {

/// The run's own part of the game's scene, without the menu, chest, energy or end screen, which belong to the scene
/// around it. A test may lay its worlds over the shipped ones before it calls `EnterStage`.
class RunTest : public EngineTest {
protected:
    RunTest() {
        StartFreshProcess();
        RegisterRunContent();
        FeedbackTemplates::RegisterFloatingText();
        Scenes::Register(VJGameManager::ScenePath, [](SceneObject& root) { BuildRun(root); });
    }

    /// What a run keeps across scene loads lives for the process, and each test is a process of its own.
    static void StartFreshProcess() {
        VJGameManager::StageIndex = 0;
        VJGameManager::HasRunStarted = false;
        VJGameManager::GoldCollectedInRun = 0;
        VJGameManager::_finalStage = false;
        VJGateManager::LastGateType = VJGateType::None;
        VJGateManager::AnyGatePicked = false;
        VJSkillManager::PlayerSkills.reset();
        VJSkillConstants::Reload();
    }

    /// Two worlds of two stages: waves of one skeleton each, or what the test gives.
    void WriteWorlds(std::string_view firstStageWaves = R"([{"Squads": [{"Enemy": "Skeleton"}]}])") {
        const std::string stage = fmt::format(R"({{"Waves": {}}})", firstStageWaves);
        for (const char* file : {"01", "02", "03"}) {
            const std::string world =
                fmt::format(R"({{"WorldName": "W{}", "EnemyConfigs": [{}, {}]}})", file, stage, stage);
            WriteContent(fmt::format("gate_run/tables/worlds/{}.json", file), world);
        }
    }

    /// Loads the scene inside a run, so that the stage starts on its first frame.
    void EnterStage() {
        VJGameManager::HasRunStarted = true;
        Scenes::Load(VJGameManager::ScenePath);
        RunFrames(2);
    }

    static VJGameManager& Game() { return *VJGameManager::Instance(); }
    static VJPlayer& Hero() { return *Game().Player; }
    static VJEnemySpawner& Spawner() { return *Game().EnemySpawner; }
    static std::vector<Ref<VJEnemyBase>> Enemies() { return Spawner().AliveEnemies; }

    /// An enemy that stands where the spawner puts them, of a kind from the shipped table.
    static VJEnemyBase& Spawn(VJEnemyType type = VJEnemyType::Skeleton) { return Spawner().SpawnEnemy(type); }

    void KillAll() {
        for (const Ref<VJEnemyBase>& enemy : Enemies())
            if (enemy)
                enemy->TakeDamage(1e6f, true, 0.f, false);
        RunFrames();
    }
};

} // namespace VJ
