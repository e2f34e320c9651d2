#pragma once

#include <string_view>
#include <vector>

namespace Engine {

class FontFace;

/// The game's typeface, League Spartan Black, and the system's bold faces for the scripts that it lacks. Each is found
/// and opened when a text first needs it.
namespace Fonts {

/// Finds the installed fonts ahead of their first use. It may run on any thread.
void Preload();
/// Null when no installed font has the character.
FontFace* FaceFor(char32_t code);

/// The characters of a text that would be drawn as markers.
std::vector<char32_t> MissingCharacters(std::string_view text);

} // namespace Fonts
} // namespace Engine
