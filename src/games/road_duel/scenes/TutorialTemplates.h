#pragma once

#include "engine/scene/Template.h"

namespace RQ {

class RQFTUEArrow;
class RQFTUEPopup;

/// The talking hero of the tutorials, along the bottom of the screen over a cover that takes touches.
Engine::Template<RQFTUEPopup> FTUEPopupTemplate();
/// A bouncing arrow that points down at its target.
Engine::Template<RQFTUEArrow> FTUEArrowTemplate();

} // namespace RQ
