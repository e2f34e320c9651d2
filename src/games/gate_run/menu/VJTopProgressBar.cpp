/*
 * Fills the run's top bar once, at the start, from the manager's world and stage, so the manager
 * must already exist.
 */
#include "games/gate_run/menu/VJTopProgressBar.h"

#include "engine/core/Format.h"
#include "engine/text/Label.h"
#include "engine/ui/Image.h"
#include "games/gate_run/gates/VJGateManager.h"
#include "games/gate_run/run/VJGameManager.h"

namespace VJ {

void VJTopProgressBar::OnStart() {
    const VJLevelConfig& world = VJGameManager::Instance()->LevelConfig();
    const int stage = VJGameManager::StageIndex + 1;
    _worldText->SetText(world.WorldName);
    _gateText->SetText(Format("{0} / {1}", stage, world.StageCount()));
    // At stage index 4 of 20 the text reads "5 / 20" and the bar is a quarter full.
    _fill->SetFillAmount(float(stage) / float(world.StageCount()));
    const auto icon = _gateIcons.find(VJGateManager::LastGateType);
    _gateImage->SetSprite(icon != _gateIcons.end() ? icon->second : Sprite());
    // A gate type without an icon hides the image.
    _gateImage->SetAlpha(icon != _gateIcons.end() ? 1.f : 0.f);
}

} // namespace VJ
