/*
 * Derives the camera's orthographic size from the screen's height in pixels.
 */
#include "games/kitbag/run/QXCameraScaler.h"

#include "engine/core/Host.h"

namespace Kitbag {
namespace {

constexpr float SizePerPixel = 0.01667f;
constexpr float SizeOffset = 6.34f;

} // namespace

void QXCameraScaler::ApplyOrthographicSize() {
    const Vec2 screen = Host::Current().ScreenSize();
    // A height of 2160 gives about 29.67; the default limits take hold near 2000 and 2300.
    const float phoneSize = std::clamp(screen.y * SizePerPixel - SizeOffset, _minSize, _maxSize);
    _camera->OrthographicSize = screen.x >= _tabletWidthThreshold ? _minSize : phoneSize;
}

} // namespace Kitbag
