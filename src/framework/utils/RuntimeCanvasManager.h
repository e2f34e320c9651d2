#pragma once

#include "framework/core/SceneSingleton.h"
#include "framework/utils/RuntimeCanvas.h"

#include <map>

namespace Drune {
using namespace Engine;

/// Keeps named canvases across scenes.
class RuntimeCanvasManager : public SceneSingleton<RuntimeCanvasManager> {
public:
    /// Made on first use.
    Canvas& Get(const std::string& id, int sortingOrder = 10);
    /// A name in use is an error and gives null.
    Canvas* Create(const std::string& id, int sortingOrder);
    void Remove(const std::string& id);

private:
    std::map<std::string, Ref<RuntimeCanvas>> _canvasMap;
};

} // namespace Drune
