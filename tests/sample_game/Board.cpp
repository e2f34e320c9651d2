/*
 * Builds a bare scene for trying input, physics, the store and the way a host copes with trouble.
 * A piece with a box collider is picked up by a press, follows the pointer frame by frame and
 * writes its place to the store on release. Beside it a probe turns key presses into log lines, a
 * sound, an exception or an abort signal.
 */
#include "sample_game/SampleGame.h"

#include "engine/audio/AudioDevice.h"
#include "engine/core/DateTime.h"
#include "engine/core/Host.h"
#include "engine/core/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/store/Store.h"

#include <csignal>

namespace Sample {

namespace {

/// Trails the finger at an offset, and stores where it was dropped.
class Piece : public Component {
    void OnFrame() override {
        const Camera& camera = *Camera::Main();
        // The ray is cast just on the frame of the press. The flag then stays set until Drop, even
        // when the pointer leaves the collider.
        _isHeld |= Input::PointerWentDown() && Physics::Raycast(camera.ScreenToRay(Input::PointerPosition()), 20.f);
        if (!_isHeld)
            return;
        const Vec2 goal = Vec2(camera.ScreenToWorld(Input::PointerPosition())) + Vec2(-1.f, 3.f);
        // Halves the remaining distance each frame, however long the frame is: from x -5 towards 3
        // the piece goes to -1, 1, 2. A quick release therefore stores a place short of the goal.
        Object().SetPosition(Lerp(Object().Position(), Vec3(goal, -1.5f), 0.5f));
        if (Input::PointerWentUp())
            Drop();
    }

    void Drop() {
        _isHeld = false;
        const Vec3 place = Object().Position();
        Store::SetString("Dropped", fmt::format("{:.1f} {:.1f}", place.x, place.y));
    }

    bool _isHeld = false;
};

/// Tells the log what the device does.
class Probe : public Component {
    void OnFrame() override {
        if (Input::KeyWentDown("T"))
            Log::Info("{} in {}", DateTime::Now().ToText("yyyy-MM-dd HH:mm"), Host::Current().Language());
        if (Input::KeyWentDown("S"))
            Host::Current().Audio().Play(1, {AudioClip("sounds/Beep.json")});
        if (Input::KeyWentDown("E"))
            throw std::runtime_error("the fuse blew");
        if (Input::KeyWentDown("C"))
            std::raise(SIGABRT);
    }

    void OnApplicationPause(bool paused) override { Log::Info("paused: {}", paused); }

    void OnApplicationQuit() override {
        Log::Info("goodbye");
        Store::SetInt("QuitInOrder", 1);
    }
};

} // namespace

void BuildBoard(SceneObject& root) {
    root.AddChild("Probe").Add<Probe>();
    root.AddChild("Cell", {5.f, 8.f, 0.f});
    root.AddChild("Far", {50.f, 0.f, 0.f});
    root.AddChild("Hidden").SetActive(false);

    SceneObject& piece = root.AddChild("Piece", {-5.f, -10.f, 0.f});
    piece.Add<Piece>();
    piece.Add<BoxCollider>().Center = {2.f, 0.f, 0.f};
}

} // namespace Sample
