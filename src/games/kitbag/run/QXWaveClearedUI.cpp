/*
 * The banner's text grows in, holds for 1.5 seconds and shrinks away, accompanied by a sound.
 */
#include "games/kitbag/run/QXWaveClearedUI.h"

#include "framework/feedback/SoundManager.h"
#include "games/kitbag/run/PopupMotion.h"

namespace Kitbag {
namespace {

constexpr float HoldSeconds = 1.5f;

} // namespace

void QXWaveClearedUI::Open() {
    // Ends a running sequence first, so two do not drive the same text.
    _openSequence.Complete();
    _openSequence = Sequence(this).Append(GrowIn(_text)).Wait(HoldSeconds).Append(ShrinkAway(_text));
    SoundManager::PlayClip("WaveCleared", {.volume = 0.3f});
}

} // namespace Kitbag
