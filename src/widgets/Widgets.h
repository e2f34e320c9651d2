#pragma once

// The whole widget kit; docs/screens.md shows how a screen is built from it.
#include "widgets/Buttons.h"
#include "widgets/Inputs.h"
#include "widgets/Labels.h"
#include "widgets/Layouts.h"
#include "widgets/Look.h"
#include "widgets/Meters.h"
#include "widgets/Motions.h"
#include "widgets/Notices.h"
#include "widgets/Panels.h"
#include "widgets/Popup.h"
#include "widgets/Spot.h"
#include "widgets/TabBar.h"
