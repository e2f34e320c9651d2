#pragma once

namespace Engine {

/// A character that takes room but shows nothing, and is dropped at the end of a line.
bool IsSpace(char32_t code);
/// A control or format character, which needs no glyph and takes no room.
bool IsInvisible(char32_t code);

/// Whether a line may end between two characters: after spaces and hyphens, between Chinese and Japanese characters
/// unless punctuation would be orphaned, and where Thai spelling shows that a syllable ends.
bool CanBreakBetween(char32_t before, char32_t after);

} // namespace Engine
