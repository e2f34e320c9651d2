/*
 * Readies an icon for flight: switched on, given its sprite, deaf to presses.
 */
#include "framework/feedback/UIParticle.h"

namespace Drune {

void UIParticle::Init(Sprite sprite) {
    _image->Object().SetActive(true);
    _image->SetSprite(sprite);
    _image->SetTakesPresses(false);
}

} // namespace Drune
