#pragma once

#include "widgets/Labels.h"

namespace Widgets {

/// Over every screen, even the purchase overlay.
constexpr int NoticeOrder = 2200;

/// A small notice under the top edge that tells the player, once a process, that progress cannot be saved just now.
/// It takes no presses and keeps clear of the main buttons. It outlives scenes, so a game adds it to its first scene;
/// a later call adds nothing.
void AddSaveTroubleNotice(SceneObject& root, const Caption& text);

} // namespace Widgets
