#pragma once

#include "engine/scene/Component.h"
#include "games/fishing/Namespaces.h"

namespace _Fishing {

/// Widens a perspective camera's view in a narrow viewport, so that this much of the plane through its target stays in
/// sight across.
class ViewFit : public Component {
public:
    float MinWidth = 10.f;
    /// The distance of that plane in front of the camera.
    float Distance = 16.f;

protected:
    void OnStart() override;
    void OnLateFrame() override;

private:
    float _authoredFieldOfView = 0.f;
};

} // namespace _Fishing
