#include "RunTest.h"
#include "engine/scene/Scenes.h"
#include "games/kitbag/run/QXEndUI.h"
#include "games/kitbag/settings/SettingsUI.h"

namespace Kitbag {
namespace {

struct Ending {
    const char* Name;
    void (*End)();
    Ref<SceneObject> (*Popup)();
};

const Ending Endings[] = {
    {"CastleFalls", [] { QXCastle::OfBattle()->DieDebug(); },
     []() -> Ref<SceneObject> { return QXGameManager::Instance()->ReviveManager->_revivePopupContent; }},
    {"WorldIsWon", [] { QXGameManager::Instance()->DebugWin(); },
     []() -> Ref<SceneObject> { return QXGameManager::Instance()->_endUI->_rewardsContent; }},
};

void PrintTo(const Ending& ending, std::ostream* out) {
    *out << ending.Name;
}

class PauseTest : public RunTest, public testing::WithParamInterface<Ending> {};

// The settings stop time. A popup that grew on game time would stay at scale 0 under its dimmer, which covers the
// settings' own close button: the battle would be locked for good.
TEST_P(PauseTest, APopupThatOpensInTheFrameOfTheSettingsGrowsAndCanBeAnswered) {
    EnterBattle();
    ClearWaves(1);
    StartWave();
    RunSeconds(0.5f);
    SettingsUI& settings = *Scenes::Find<SettingsUI>();
    settings.Open();
    GetParam().End();
    RunSeconds(1.f);

    EXPECT_EQ(Time::Scale(), 0.f);
    EXPECT_TRUE(GetParam().Popup()->IsActive());
    EXPECT_EQ(GetParam().Popup()->LocalScale(), Vec3(1.f));
    settings.Close();
    RunSeconds(0.5f);
    EXPECT_EQ(GetParam().Popup()->LocalScale(), Vec3(1.f));
}

INSTANTIATE_TEST_SUITE_P(, PauseTest, testing::ValuesIn(Endings), [](const auto& row) { return row.param.Name; });

} // namespace
} // namespace Kitbag
