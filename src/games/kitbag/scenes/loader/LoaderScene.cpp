/*
 * Sets up the first scene: the core object, the lasting services, the loader and the splash
 * screen. The loader is created before the screen, because the loading bar hands its segments to
 * it as they are made.
 */
#include "games/kitbag/scenes/loader/LoaderScene.h"

#include "engine/core/Format.h"
#include "engine/tween/Tweens.h"
#include "framework/core/DruneCore.h"
#include "games/kitbag/config/QXWaveConfig.h"
#include "games/kitbag/config/Tables.h"
#include "games/kitbag/loader/GameLoader.h"
#include "games/kitbag/scenes/common/LastingServices.h"
#include "games/kitbag/scenes/menu/MenuStage.h"
#include "games/kitbag/tutorial/QXFTUELoader.h"
#include "widgets/Widgets.h"

namespace Kitbag {
namespace {

constexpr Color BackgroundColor = Color::Hex(0x3a468f);
constexpr float RaysDelaySeconds = 0.2f;
constexpr float RaysFadeSeconds = 0.5f;
constexpr int SegmentCount = 10;
constexpr Vec2 SegmentSize{62.f, 52.f};
constexpr float SegmentPitch = 70.f;

/// The rays come a moment later, since rasterising them would delay the first frame.
void AddBackground(SceneObject& screen) {
    AddBox(screen, "Plain").Add<Image>(Sprite(), BackgroundColor);
    // The rays start transparent, wait 0.2 seconds and are fully visible after 0.7. Until then the
    // plain colour added above fills the screen.
    FadeTo(AddMenuBackground(screen), 1.f, RaysFadeSeconds).From(0.f).Delay(RaysDelaySeconds).RealTime();
}

void AddLoadingBar(SceneObject& screen, GameLoader& loader) {
    // Ten segments at a pitch of 70 take 700, and the other 32 leave a margin of 16 at each end.
    RectTransform& bar = AddWell(screen, "LoadingBar", At({0.f, -740.f}, {SegmentCount * SegmentPitch + 32.f, 92.f}));
    for (int i = 0; i < SegmentCount; ++i) {
        // Centres the row: the first segment lies at -4.5 * 70 = -315 and the last at 315, with
        // gaps of 70 - 62 = 8.
        const Vec2 place{(float(i) - (SegmentCount - 1) / 2.f) * SegmentPitch, 0.f};
        Image& segment =
            AddImage(bar, Format("Segment{0}", i + 1), At(place, SegmentSize), Skin("bar-fill"), Palette::Gold);
        // The loader receives the segments from left to right.
        loader._loadingBarObjects.push_back(segment.Object());
    }
    AddLabel(bar, "Caption", At({0.f, -100.f}, {700.f, 70.f}), Translated("Loader.Loading"), Styles::Note.Sized(44.f));
}

} // namespace

void BuildLoaderScene(SceneObject& root) {
    root.AddChild("DruneCore").Add<DruneCore>();
    AddLastingServices(root);

    auto& loader = root.AddChild("GameLoader").Add<GameLoader>();
    loader._ftueLoader = loader.Object().Add<QXFTUELoader>();
    // There must be at least one world. Only its address is kept, so the table has to outlive the
    // loader.
    loader._ftueLoader->_firstWorldConfig = &Tables::Worlds().front();

    RectTransform& screen = AddScreen(root, "Splash");
    AddBackground(screen);
    AddIcon(screen, "Picture", At({0.f, 90.f}, {1080.f, 1440.f}), "kitbag/art/menu/splash");
    AddLoadingBar(screen, loader);
}

} // namespace Kitbag
