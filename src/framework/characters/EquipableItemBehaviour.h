#pragma once

#include "engine/scene/Component.h"

#include <memory>

namespace Drune {
using namespace Engine;

class EquipableItem;

/// The visual of an item on a character: an instance of the item's template, or a part of the body switched on.
class EquipableItemBehaviour : public Component {
public:
    /// The item shown; a body part names the item it shows by its config.
    std::shared_ptr<EquipableItem> Item;
};

/// Shows other objects together with its own, such as the strap of a quiver that sits elsewhere on the body.
class EquipmentVisualLink : public Component {
public:
    std::vector<Ref<SceneObject>> linkedObjects;

protected:
    void OnEnable() override { Show(true); }
    void OnDisable() override { Show(false); }

private:
    void Show(bool shown) const {
        for (const Ref<SceneObject>& linked : linkedObjects)
            if (linked)
                linked->SetActive(shown);
    }
};

} // namespace Drune
