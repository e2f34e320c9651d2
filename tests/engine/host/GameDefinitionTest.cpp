#include "engine/host/GameDefinition.h"
#include "engine/assets/Assets.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

struct Table {
    int Rows = 0;
};

using GameDefinitionTest = EngineTest;

/// Reading ahead is only a head start: what fails there is reported where the first scene reads it, as it was before.
TEST_F(GameDefinitionTest, ContentThatFailsToReadAheadIsReportedByTheFirstScene) {
    int reads = 0;
    Assets::Register<Table>("Broken/Table", [&reads]() -> Table {
        ++reads;
        throw std::runtime_error("content/Broken/Table.json: the rows are missing");
    });
    bool isBuilt = false;
    Scenes::Register("Broken/First", [&isBuilt](SceneObject&) {
        isBuilt = true;
        Assets::Load<Table>("Broken/Table");
    });
    const GameDefinition game{
        .Register = [] {}, .ReadAhead = [] { Assets::Load<Table>("Broken/Table"); }, .FirstScene = "Broken/First"};

    EXPECT_NO_THROW(game.Start());
    EXPECT_EQ(reads, 1);
    EXPECT_FALSE(TakeError("the rows are missing"));

    game.ShowFirstScene();
    EXPECT_TRUE(isBuilt);
    EXPECT_EQ(reads, 2);
    EXPECT_TRUE(TakeError("the rows are missing"));
}

} // namespace
} // namespace Engine
