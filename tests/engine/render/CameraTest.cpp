/*
 * Checks how two cameras share one window: the mapping between world and screen, which camera owns
 * a screen point, what each one draws, and how its viewport clips. The fixture sets up both
 * cameras far enough apart to see different parts of the world. Tests then either question the
 * cameras directly, build the draw list and inspect its views and quads, or capture real pixels
 * offscreen. Screen positions count from the bottom left of a window of 540 by 960.
 */
#include "engine/render/Camera.h"
#include "engine/host/gl/OffscreenScreen.h"
#include "engine/render/DrawList.h"
#include "engine/render/SpriteRenderer.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

constexpr Pixel RedPixel{255, 0, 0, 255}, NavyPixel{0, 0, 128, 255};

/// A board seen from above at 70 degrees in the whole window, and an orthographic inset in the top right quarter.
class CameraTest : public EngineTest {
protected:
    CameraTest() {
        // From height 12, a pitch of 70 degrees meets the ground about 4.4 further along z, so the
        // board camera looks almost exactly at the world's origin.
        _board.Object().SetPosition({0.f, 12.f, -4.4f});
        _board.Object().SetRotation(glm::angleAxis(glm::radians(70.f), Right));
        _board.IsOrthographic = false;
        _board.FieldOfView = 40.f;
        _inset.Object().SetPosition({50.f, 0.f, -10.f});
        _inset.Viewport = {{0.5f, 0.5f}, {1.f, 1.f}};
        _inset.OrthographicSize = 5.f;
        // The later depth puts the inset over the board, both when drawing and when a screen point
        // is looked up.
        _inset.Depth = 1;
        _inset.Background = Color::Hex(0x000080);
    }

    static SpriteRenderer& Square(Vec3 position, int layer) {
        SceneObject& square = Scenes::Root().AddChild("Square", position);
        square.SetLayer(layer);
        return square.Add<SpriteRenderer>(Sprite::White(), 0, Color::Hex(0xff0000));
    }

    // The inset is created first but shown second, so the order of views cannot come from the
    // order of creation.
    Camera& _inset = NewObject("Inset").Add<Camera>();
    Camera& _board = NewObject("Board").Add<Camera>();
    DrawList _list;
};

TEST_F(CameraTest, EachCameraFindsAWorldPointOnScreenAndAimsARayBackThroughIt) {
    for (Camera* camera : {&_board, &_inset}) {
        const Vec3 point = camera == &_board ? Vec3(1.5f, 0.f, 3.f) : Vec3(52.f, 1.f, 0.f);
        const Vec3 onScreen = camera->WorldToScreen(point);
        EXPECT_TRUE(camera->PixelRect().Contains(Vec2(onScreen))) << camera->Object().Name();
        EXPECT_GT(onScreen.z, camera->NearPlane);

        const Ray ray = camera->ScreenToRay(Vec2(onScreen));
        // The dot product finds the point on the ray closest to the original one. It is a distance
        // only because the direction has unit length, which is checked below.
        const Vec3 along = ray.PointAt(glm::dot(point - ray.Origin, ray.Direction));
        EXPECT_LT(glm::distance(along, point), 1e-3f) << camera->Object().Name();
        EXPECT_NEAR(glm::length(ray.Direction), 1.f, 1e-5f);
    }
    // Both viewports contain this point, and the camera in front must win.
    EXPECT_EQ(Camera::AtScreenPoint({500.f, 900.f}), &_inset);
    EXPECT_EQ(Camera::AtScreenPoint({100.f, 900.f}), &_board);
    EXPECT_EQ(Camera::AtScreenPoint({-1.f, 900.f}), nullptr);
}

TEST_F(CameraTest, ViewsFollowTheDepthsAndShowOnlyTheirLayersWithinTheirViewports) {
    _board.CullingMask = LayerSet{0, 3};
    _inset.CullingMask = LayerSet{4};
    Square({0.f, 0.f, 3.f}, 0);
    Square({50.f, 0.f, 0.f}, 4);
    // These two stand in the board's sight but on layers it leaves out. The inset shows layer 4,
    // but this square is far outside its view.
    Square({0.5f, 0.f, 3.f}, 4);
    Square({-0.5f, 0.f, 3.f}, 7);

    _list.Build();
    ASSERT_EQ(_list.Views.size(), 2u);
    EXPECT_EQ(_list.Views[0].Viewport, _board.PixelRect());
    EXPECT_EQ(_list.Views[1].Viewport, (Rect{{270.f, 480.f}, {540.f, 960.f}}));
    ASSERT_EQ(_list.QuadsOf(0).size(), 1u);
    ASSERT_EQ(_list.QuadsOf(1).size(), 1u);
    // The square stands straight ahead of the inset, so it lands in the middle of the quarter: 405
    // is halfway from 270 to 540, and 720 halfway from 480 to 960.
    EXPECT_LT(glm::distance(_list.QuadsOf(1)[0].ScreenRect().Center(), Vec2(405.f, 720.f)), 1e-3f);

    _inset.Depth = -1;
    _list.Build();
    EXPECT_EQ(_list.Views[0].Viewport, _inset.PixelRect());
}

TEST_F(CameraTest, TheInsetClearsAndDrawsOnlyItsOwnQuarter) {
    _board.Background = Color::Hex(0x00ff00);
    Square({50.f, 0.f, 0.f}, 0).Object().SetLocalScale(30.f);
    OffscreenScreen screen;
    const Bitmap picture = screen.Capture();
    // Bitmap rows run from the top while screen positions count from the bottom, hence the flip.
    const auto seen = [&](int x, int y) { return picture.At(x, picture.Size.y - 1 - y); };
    EXPECT_EQ(seen(405, 720), RedPixel);
    EXPECT_EQ(seen(100, 100), (Pixel{0, 255, 0, 255}));
    // The huge square spills over the inset's edge, but not beyond it.
    EXPECT_EQ(seen(280, 470), (Pixel{0, 255, 0, 255}));

    // The square ends at x 65, so from here the inset sees nothing and must show its own
    // background rather than the board's.
    _inset.Object().SetPosition({80.f, 0.f, -10.f});
    EXPECT_EQ(screen.Capture().At(405, 959 - 720), NavyPixel);
}

TEST_F(CameraTest, AnOrthographicViewNarrowerThanItsLeastWidthIsZoomedOut) {
    // The inset's quarter is 270 by 480 pixels.
    EXPECT_NEAR(_inset.OrthographicViewSize().x, 5.625f, 1e-4f);
    EXPECT_NEAR(_inset.OrthographicViewSize().y, 10.f, 1e-4f);
    // Height follows width to keep the quarter's shape: 9 * 480 / 270 = 16. A least width of 4 is
    // below the natural 5.625 and changes nothing.
    _inset.MinWidth = 9.f;
    EXPECT_NEAR(_inset.OrthographicViewSize().x, 9.f, 1e-4f);
    EXPECT_NEAR(_inset.OrthographicViewSize().y, 16.f, 1e-4f);
    // Half of the least width to the right of the centre must fall exactly on the viewport's edge.
    const Vec3 rightEdge = _inset.WorldToScreen(_inset.Object().Position() + Vec3(4.5f, 0.f, 10.f));
    EXPECT_NEAR(rightEdge.x, 540.f, 1e-2f);
    _inset.MinWidth = 4.f;
    EXPECT_NEAR(_inset.OrthographicViewSize().y, 10.f, 1e-4f);
}

} // namespace
} // namespace Engine
