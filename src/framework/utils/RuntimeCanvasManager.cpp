/*
 * Get returns the living canvas of a name or has Create build one, and Remove drops the name along
 * with its object.
 */
#include "framework/utils/RuntimeCanvasManager.h"

namespace Drune {

Canvas& RuntimeCanvasManager::Get(const std::string& id, int sortingOrder) {
    // An unknown name gains an empty entry here, which Create then fills.
    const Ref<RuntimeCanvas> known = _canvasMap[id];
    // Create gives null only for a name whose canvas is alive, which is ruled out at this point.
    return known ? known->Canvas() : *Create(id, sortingOrder);
}

Canvas* RuntimeCanvasManager::Create(const std::string& id, int sortingOrder) {
    Ref<RuntimeCanvas>& slot = _canvasMap[id];
    if (slot) {
        Log::Error("A runtime canvas with the given name ({}) already exists!", id);
        return nullptr;
    }
    slot = Object().AddRect(id).Add<RuntimeCanvas>();
    slot->CreateCanvas(sortingOrder);
    return &slot->Canvas();
}

void RuntimeCanvasManager::Remove(const std::string& id) {
    if (const auto entry = _canvasMap.extract(id))
        Destroy(ObjectRef(entry.mapped()));
}

} // namespace Drune
