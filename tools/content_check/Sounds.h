#pragma once

#include <filesystem>

namespace ContentCheck {

/// No clip is silent, too loud or clicks, and no two share a name, which would leave one of them unheard.
int EverySoundIsClean();
/// Every weapon has its sound, and so has every name that the sources play.
int SoundsInCodeExist(const std::filesystem::path& sources);
/// Every name that the fishing game's sources play has a recipe of its own or of the shared screens.
int FishingSoundsInCodeExist(const std::filesystem::path& sources);

} // namespace ContentCheck
