#pragma once

#include "engine/scene/Scenes.h"
#include "framework/feedback/FeedbackTemplates.h"
#include "framework/stats/EffectsSystem.h"
#include "games/fishing/enemies/Enemy.h"
#include "games/fishing/enemies/EnemySpawner.h"
#include "games/fishing/viking/PlayerViking.h"
#include "games/fishing/viking/VikingAxe.h"
#include "support/EngineTest.h"
#include "widgets/Widgets.h"

namespace _Fishing {

/// A viking at the origin with bare axes in his hands, and a spawner whose goblins are bare bodies that stand still
/// until walking brings them in range. No models and no animators: a throw releases its axes at once.
class CombatTest : public EngineTest {
protected:
    CombatTest() {
        FeedbackTemplates::RegisterFloatingText();
        SceneObject& root = NewObject("Shore");
        BuildTree([&] {
            _spawner = root.AddChild("EnemySpawner").Add<EnemySpawner>();
            _spawner->SpawnDelay = 0.f;
            _spawner->SpawnPause = 0.f;
            for (int i = 0; i < 3; ++i)
                _spawner->_spawnPoints.emplace_back(root.AddChild("Point" + std::to_string(i), {10.f + i, 0.f, 0.f}));
            _spawner->Enemies[EnemyType::Goblin] = Template<Enemy>(Goblin);
            SceneObject& body = root.AddChild("Viking");
            _viking = body.Add<PlayerViking>();
            _viking->_enemySpawner = _spawner;
            _viking->Torso = body.AddChild("Torso", {0.f, 1.f, 0.f});
            _viking->Head = body.AddChild("Head", {0.f, 2.f, 0.f});
            _viking->LeftAxe = body.AddChild("LeftAxe", {-0.5f, 1.f, 0.f}).Add<VikingAxe>();
            _viking->RightAxe = body.AddChild("RightAxe", {0.5f, 1.f, 0.f}).Add<VikingAxe>();
            _spawner->PlayerViking = _viking;
            RectTransform& screen = Widgets::AddScreen(root, "Hud");
            _viking->_ammoWarning = Widgets::AddImage(screen, "AmmoWarning", Widgets::Stretched(), {});
            _viking->_ammoCountText = Widgets::AddLabel(screen, "Ammo", Widgets::Sized(200.f, 80.f));
        });
        RunFrames(1);
    }

    static Enemy& Goblin(SceneObject& parent) {
        SceneObject& object = parent.AddChild("Goblin");
        Enemy& enemy = object.Add<Enemy>();
        enemy.MoveSpeed = 0.001f;
        enemy.Torso = object.AddChild("Torso", {0.f, 0.5f, 0.f});
        enemy.Head = object.AddChild("Head", {0.f, 1.f, 0.f});
        return enemy;
    }

    /// A goblin at that x, with that much health.
    Enemy& Spawn(float x, float health = 100.f) {
        Enemy& enemy = _spawner->SpawnEnemy(EnemyType::Goblin);
        enemy.Object().SetPosition({x, 0.f, 0.f});
        enemy.CurrentHealth = enemy.ExpectedHealth = health;
        return enemy;
    }

    /// The copies of the hand axes that are in the air.
    static int AxesInFlight() {
        return int(std::ranges::count_if(Scenes::Root().GetAllInChildren<VikingAxe>(),
                                         [](const VikingAxe* axe) { return axe->IsSpinning(); }));
    }

    PlayerViking& Viking() { return *_viking; }
    EnemySpawner& Spawner() { return *_spawner; }

    Ref<PlayerViking> _viking;
    Ref<EnemySpawner> _spawner;
};

} // namespace _Fishing
