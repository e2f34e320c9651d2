#pragma once

#include "engine/scene/SceneObject.h"
#include "playtest/Words.h"

namespace Playtest {

/// A place on the screen, with the object that it stands for, if any.
struct Target {
    /// Fails when the object is hidden or off screen.
    static Target Of(SceneObject& object);

    Vec2 Point{0.f};
    Ref<SceneObject> Object;
};

/// A target as a script names it: the end of an object's path, `text "LABEL"`, or `X,Y`.
class TargetName {
public:
    explicit TargetName(Words& words);

    /// Fails when it is missing, hidden or off screen. Of several, the first that nothing covers wins.
    Target Find() const;

private:
    Target FindText() const;
    Target FindObject() const;

    bool _isText;
    std::optional<Vec2> _pixel;
    std::string _name;
};

} // namespace Playtest
