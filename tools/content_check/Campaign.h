#pragma once

// Rules that span several tables. Breaking one misleads the player but cannot fail a battle, so the game does not
// check them as it loads.
namespace ContentCheck {

int WorldsAgreeWithOtherTables();

} // namespace ContentCheck
