#pragma once

namespace Playtest {

class Stage;

/// Shows the screen in each language for a frame, and fails on every label that overflows, also out of view.
void Proofread(Stage& stage);

} // namespace Playtest
