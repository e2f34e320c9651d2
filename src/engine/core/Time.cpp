/*
 * Advances both clocks by one frame; a scale of 0 stops only game time.
 */
#include "engine/core/Time.h"

namespace Engine {

void Time::BeginFrame(float realSeconds) {
    _realDelta = realSeconds;
    _delta = realSeconds * _scale;
    _realNow += _realDelta;
    _now += _delta;
    ++_frameCount;
}

} // namespace Engine
