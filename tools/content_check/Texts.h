#pragma once

#include <filesystem>

// The game shows nothing for a missing key and English for a missing column, so neither would be noticed in play.
namespace ContentCheck {

/// Every text stands in every language on offer, with the placeholders and tags of the English one, and can be drawn.
int TextsAreTranslated();

int KeysInTablesExist();
int KeysInScenesAndTemplatesExist();
/// For the keys that components choose as they run: a literal counts as one if it begins like a key of the sheets.
int KeysInCodeExist(const std::filesystem::path& sources);

} // namespace ContentCheck
