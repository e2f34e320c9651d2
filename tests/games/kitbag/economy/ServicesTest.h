/*
 * Provides a fixture that registers the game, adds its lasting services on request and finds or
 * taps objects under the persistent root.
 */
#pragma once

#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "games/kitbag/KitbagGame.h"
#include "games/kitbag/scenes/common/LastingServices.h"
#include "publisher/local/Answers.h"
#include "support/EngineTest.h"

namespace Kitbag {
using Publisher::Answer;
using Publisher::Answers;

/// The game's lasting services over a publisher that answers promptly.
class ServicesTest : public EngineTest {
protected:
    // The answers are static and would carry over from an earlier test, so they are set anew for
    // each one.
    ServicesTest() {
        Answers::Advert = Answers::Purchase = Answer::Ok;
        Game().Register();
    }

    // Kept out of the constructor so that a test can first set answers, preferences or content.
    void StartServices() {
        BuildTree([] { AddLastingServices(Scenes::Root()); });
        RunFrames();
    }

    // Gives null when nothing lies at the path, which tests use to check that a popup is absent.
    static SceneObject* Lasting(std::string_view path) { return Scenes::PersistentRoot().Find(path); }
    void TapLasting(std::string_view path) { Tap(Ref(Lasting(path))->Position()); }
};

} // namespace Kitbag
