/*
 * Describes the sample game to its host and registers its scenes, floating text, resources and
 * sounds. Scenes that go through RegisterScene get a camera before their builder runs; the 3D
 * world is registered directly and gets none from here.
 */
#include "sample_game/SampleGame.h"

#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/store/Store.h"
#include "framework/feedback/FeedbackTemplates.h"
#include "framework/feedback/SoundManager.h"
#include "framework/resources/ResourceAssets.h"

namespace Sample {

namespace {

void RegisterScene(std::string path, Scenes::Builder build) {
    Scenes::Register(std::move(path), [build](SceneObject& root) {
        root.AddChild("Camera", {0.f, 0.f, -10.f}).Add<Camera>().Background = Color::Hex(0x39507a);
        build(root);
    });
}

void Register() {
    RegisterScene("Sample/Showcase", BuildShowcase);
    RegisterScene("Sample/Gallery", BuildGallery);
    RegisterScene("Sample/Board", BuildBoard);
    RegisterScene("Sample/Feedback", BuildFeedback);
    Scenes::Register("Sample/World3D", BuildWorld3D);
    Drune::FeedbackTemplates::RegisterFloatingText();
    Drune::ResourceAssets::Register();
    Drune::SoundManager::RegisterTemplate("widgets/sounds");
}

void CountLaunch() {
    static int launchesInThisProcess = 0;
    // Adds 1 on the first call in a process and 2 on the second, so a repeated call shows: from 3
    // the count goes to 4, then to 6.
    Store::SetInt("Launches", Store::GetInt("Launches") + ++launchesInThisProcess);
}

} // namespace

GameDefinition Game() {
    return {.Title = "Sample",
            .DataFolderName = "Sample",
            .Icon = "widgets/check",
            .Register = Register,
            .OnProcessStart = CountLaunch,
            .FirstScene = "Sample/Showcase"};
}

} // namespace Sample
