/*
 * Checks the sound checks themselves by planting faults in temporary files and claiming the errors
 * they log.
 */
#include "content_check/Sounds.h"

#include "support/EngineTest.h"

#include <fstream>

namespace ContentCheck {
namespace {
using namespace Engine;

using SoundsTest = EngineTest;

// The result counts all three calls, the misspelt "Cats" included. Only that one may be logged, as
// any other error would stay unclaimed and fail the test.
TEST_F(SoundsTest, TheFishingGameFindsItsOwnAndTheSharedSoundsAndNamesAMissingOne) {
    std::filesystem::create_directories(_folder / "src/fishing/hook");
    std::ofstream(_folder / "src/fishing/hook/Hook.cpp") << "SoundManager::PlayClip(\"Cast\", {.volume = 1.f});\n"
                                                            "SoundManager::PlayClip(\"MajorUpgrade\");\n"
                                                            "SoundManager::PlayClip(\"Cats\", {.volume = 1.f});\n";

    EXPECT_EQ(FishingSoundsInCodeExist(_folder / "src/fishing"), 3);
    EXPECT_TRUE(TakeError("content/fishing/sounds: no recipe for the sound \"Cats\""));
}

TEST_F(SoundsTest, EveryFishingRecipeIsClean) {
    // A gain of 0 makes a recipe without sound, which the check must report.
    WriteContent("fishing/sounds/Silent.json", R"({"Layers": [{"Wave": "Sine", "Gain": 0}]})");

    EverySoundIsClean();
    EXPECT_TRUE(TakeError("content/fishing/sounds/Silent.json"));
}

} // namespace
} // namespace ContentCheck
