#pragma once

#include <functional>
#include <string>

namespace Engine {

/// All that a host needs to know to run a game.
struct GameDefinition {
    std::string Title;
    /// The name of the player's data folder.
    std::string DataFolderName;
    /// The name of a sprite.
    std::string Icon;
    /// Registers the game's scenes, templates and assets.
    std::function<void()> Register;
    /// Runs once the store is open and everything is registered, before the first scene is built. May be empty.
    std::function<void()> OnProcessStart;
    /// Reads what the first scene will need and what does not depend on the screen, while a window opens. May be empty.
    std::function<void()> ReadAhead;
    std::string FirstScene;
    /// Whether any of its scenes shows meshes. A game of flat drawings gets no depth buffer, which would take as much
    /// memory as the screen's pixels.
    bool DrawsMeshes = true;

    /// All that comes before the first scene and needs no screen: registers, settles and reads ahead.
    void Start() const;
    /// Takes a started application into the first scene, once its host knows the screen's size.
    void ShowFirstScene() const;
    /// Takes a new application into the first scene: both of the above.
    void Launch() const;
};

} // namespace Engine
