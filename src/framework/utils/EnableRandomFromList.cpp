/*
 * Hides all variants before showing a random one, and skips the pick for an empty list because
 * GetRandom would throw.
 */
#include "framework/utils/EnableRandomFromList.h"

#include "framework/utils/ListExtensions.h"

namespace Drune {

void EnableRandomFromList::OnStart() {
    for (const Ref<SceneObject>& variant : _list)
        variant->SetActive(false);
    if (!_list.empty())
        ListExtensions::GetRandom(_list)->SetActive(true);
}

} // namespace Drune
