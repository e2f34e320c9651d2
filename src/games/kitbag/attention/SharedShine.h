#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "games/kitbag/Namespaces.h"

namespace Kitbag {

/// Sweeps a band of light, again and again, over everything that is drawn with its material.
class SharedShine : public Component {
public:
    const SharedMaterial& GetMaterial() const { return _material; }

protected:
    void OnWake() override;

private:
    SharedMaterial _material = Material::Make();
};

} // namespace Kitbag
