#pragma once

#include "playtest/Stage.h"

namespace Playtest {

/// Sets the device's clock and zone ("2026-03-10T12:00:00+02:00", "...Z"), or moves it ("+65m", "-1d12h").
void ChangeClock(Stage& stage, const std::string& change);

} // namespace Playtest
