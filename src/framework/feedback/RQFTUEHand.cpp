/*
 * Taps by changing the hand's sprite ten times a second in real time, until `Kill` destroys the
 * hand.
 */
#include "framework/feedback/RQFTUEHand.h"

namespace Drune {

namespace {

constexpr float FrameSeconds = 0.1f;

} // namespace

void RQFTUEHand::Init(ObjectRef target) {
    Object().SetParent(target, false);
    Object().SetLocalPosition(Vec3(0.f));
    const auto showNextFrame = [this, shown = std::size_t(0)]() mutable {
        // Six sprites give 0 to 5 and then 0 again. The list must not be empty.
        _hand->SetSprite(_handSprites[shown++ % _handSprites.size()]);
    };
    _clickSequence = Sequence(this).Call(showNextFrame).Wait(FrameSeconds).Forever().RealTime();
}

void RQFTUEHand::Kill() {
    _clickSequence.Kill();
    Destroy(Object());
}

} // namespace Drune
