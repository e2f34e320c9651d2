#pragma once

namespace ContentCheck {

/// What the worlds promise together: each is a whole run, and between them they show everything that the game has.
int CampaignKeepsItsRules();

} // namespace ContentCheck
