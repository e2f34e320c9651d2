/*
 * Checks sprites, lines, particles, materials and camera shakes as they end up on screen. Many
 * tests call Quads, which rebuilds the draw list, and inspect the order, size and effects of its
 * quads without drawing. Others capture an OffscreenScreen and read single pixels through Seen,
 * which places world points with the same camera that drew them. Time moves only through RunFrames
 * and RunSeconds, so tweens, shakes and particles can be examined at chosen moments.
 */
#include "engine/core/Sanitizers.h"
#include "engine/core/Time.h"
#include "engine/host/gl/OffscreenScreen.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraShake.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

#include <fstream>

namespace Engine {
namespace {

using testing::ElementsAre;

constexpr Color Red = Color::Hex(0xff0000), Green = Color::Hex(0x00ff00), Blue = Color::Hex(0x0000ff);
constexpr Pixel RedPixel{255, 0, 0, 255}, GreenPixel{0, 255, 0, 255}, BluePixel{0, 0, 255, 255};
constexpr Pixel BlackPixel{0, 0, 0, 255}, WhitePixel{255, 255, 255, 255};

/// The world's origin is in the middle of the screen, at 20 pixels to a unit.
class DrawingTest : public EngineTest {
protected:
    DrawingTest() { _camera.Object().SetPosition({0.f, 0.f, -10.f}); }

    static SpriteRenderer& Square(Color color, Vec3 position = Vec3(0.f), int order = 0) {
        return Scenes::Root().AddChild("Square", position).Add<SpriteRenderer>(Sprite::White(), order, color);
    }

    /// Two units wide, its top half in the palette's colour and its bottom half green.
    Sprite Flag(std::string_view variant = "") {
        // The "navy" palette replaces the top's fallback red, and "torn" drops the bottom half. At
        // 20 drawing units to a world unit, the tip at (40, 0) is the top right corner, or (1, 1)
        // from the centre.
        WriteContent("test/palettes.json", R"({"navy": {"top": "#0000ff"}})");
        WriteContent("test/flag.svg", R"svg(<svg viewBox="0 0 40 40" data-point-tip="40 0">
            <rect width="40" height="20" fill="var(--top, #ff0000)"/>
            <rect y="20" width="40" height="20" fill="#00ff00" data-unless="torn"/></svg>)svg");
        return "test/flag" + std::string(variant);
    }

    // Rebuilds the list on every call, so a reference from an earlier call shows the newer quads.
    const std::vector<Quad>& Quads() {
        _list.Build();
        return _list.Quads;
    }

    // Screen positions count from the bottom and bitmap rows from the top, so y is flipped. Only
    // points on the plane z 0 can be asked for.
    Pixel Seen(const Bitmap& picture, Vec2 world) const {
        const Vec2i pixel(_camera.WorldToScreen(Vec3(world, 0.f)));
        return picture.At(pixel.x, picture.Size.y - 1 - pixel.y);
    }

    Camera& _camera = NewObject("Camera").Add<Camera>();
    DrawList _list;
};

TEST_F(DrawingTest, SortsByOrderThenDepthThenAgeAndLeavesOutWhatCannotBeSeen) {
    // White is the farthest but has the higher order, so it comes last. Red is farther than green
    // and blue and precedes them, and those two tie on depth, leaving the older first.
    Square(Colors::White, {0.f, 0.f, 5.f}, 1);
    Square(Green, {0.f, 0.f, -1.f});
    Square(Blue, {0.f, 0.f, -1.f});
    Square(Red, {0.f, 0.f, 1.f});
    // These three are outside the view, inactive and without size, so none may yield a quad.
    Square(Colors::Black, {100.f, 0.f, 0.f});
    Square(Colors::Black).Object().SetActive(false);
    Square(Colors::Black).Object().SetLocalScale(0.f);

    std::vector<Pixel> tints;
    for (const Quad& quad : Quads())
        tints.push_back(quad.Tint);
    EXPECT_THAT(tints, ElementsAre(RedPixel, GreenPixel, BluePixel, WhitePixel));
}

TEST_F(DrawingTest, BothKindsOfCameraFindAScreenPointAgainWithinTheirViewport) {
    _camera.Viewport = {{0.f, 0.5f}, {1.f, 1.f}};
    for (const bool isOrthographic : {true, false}) {
        _camera.IsOrthographic = isOrthographic;
        // The upper half of the window is centred on (270, 720), and the third value is the
        // distance of 10 from the camera.
        EXPECT_LT(glm::distance(_camera.WorldToScreen(Vec3(0.f)), Vec3(270.f, 720.f, 10.f)), 1e-3f);
        const Vec3 point{3.f, -2.f, 4.f};
        EXPECT_LT(glm::distance(_camera.ScreenToWorld(_camera.WorldToScreen(point)), point), 1e-3f);
    }
}

TEST_F(DrawingTest, TiledSpritesAndLinesCoverTheirSize) {
    // A width of 2.5 takes two whole tiles and one cut to half a unit, which is 10 pixels.
    SpriteRenderer& tiled = Square(Red).SetTiled({2.5f, 1.f});
    ASSERT_EQ(Quads().size(), 3u);
    EXPECT_NEAR(Quads().back().ScreenRect().Size().x, 10.f, 1e-3f);

    tiled.Object().SetActive(false);
    NewObject().Add<LineRenderer>().SetPositions({0.f, 0.f, 0.f}, {0.f, 5.f, 0.f});
    ASSERT_EQ(Quads().size(), 1u);
    // Five units of length make 100 pixels, and the default line width comes to 4 pixels, or 0.2
    // units.
    EXPECT_LT(glm::distance(Quads()[0].ScreenRect().Size(), Vec2(4.f, 100.f)), 1e-2f);
}

TEST_F(DrawingTest, AnOwnMaterialLeavesTheSharedOneAlone) {
    const SharedMaterial shared = Material::Make();
    shared->SetFloat("_GreyscaleBlend", 1.f);
    SpriteRenderer& flashing = Square(Red);
    flashing.SetMaterial(shared);
    Square(Red).SetMaterial(shared);

    // Taking an own material keeps the values of the shared one, so this square is both grey and
    // flashing while its neighbour stays only grey.
    flashing.OwnMaterial().SetFloat("_HitEffectBlend", 1.f);
    EXPECT_EQ(Quads()[0].Look, (QuadEffects{.Flash = 255, .Grey = 255}));
    EXPECT_EQ(Quads()[1].Look, QuadEffects{.Grey = 255});
}

TEST_F(DrawingTest, VariantsTintFlashAndClipReachTheScreenInOneDrawCall) {
    const auto add = [](Sprite sprite, float x) -> SpriteRenderer& {
        return Scenes::Root().AddChild("Flag", {x, 0.f, 0.f}).Add<SpriteRenderer>(sprite);
    };
    add(Flag(), -9.f);
    add(Flag("@navy@torn"), -6.f);
    // The negative scale mirrors the flag upside down, so green comes on top.
    add(Flag(), -3.f).Object().SetLocalScale({1.f, -1.f, 1.f});
    add(Flag(), 0.f).OwnMaterial().SetFloat("_HitEffectBlend", 1.f);
    // Clipping the upper half leaves the black background there.
    add(Flag(), 3.f).OwnMaterial().SetFloat("_ClipUvUp", 0.5f);
    // A tint multiplies: red times green is black, while green times green stays green.
    add(Flag(), 6.f).SetColor(Green);

    OffscreenScreen screen;
    const Bitmap picture = screen.Capture();
    const auto halves = [&](float x) { return std::pair(Seen(picture, {x, 0.5f}), Seen(picture, {x, -0.5f})); };
    EXPECT_EQ(halves(-9.f), std::pair(RedPixel, GreenPixel));
    EXPECT_EQ(halves(-6.f), std::pair(BluePixel, BlackPixel));
    EXPECT_EQ(halves(-3.f), std::pair(GreenPixel, RedPixel));
    EXPECT_EQ(halves(0.f), std::pair(WhitePixel, WhitePixel));
    EXPECT_EQ(halves(3.f), std::pair(BlackPixel, GreenPixel));
    EXPECT_EQ(halves(6.f), std::pair(BlackPixel, GreenPixel));
    // Variants, mirroring, tint and effects must not split the batch, or the number of draw calls
    // would grow with them.
    EXPECT_EQ(screen.DrawCallCount(), 1);
    EXPECT_EQ(Flag().Point("tip"), Vec2(1.f));
}

TEST_F(DrawingTest, TheKeptSpriteProgramDrawsAsTheOneBuiltAndADamagedOneIsBuiltAgain) {
    if (UnderSanitizers)
        GTEST_SKIP() << "sanitized builds keep no programs";
    // A half blend makes the pixels depend on the program's effect code, so a program that loads
    // but works wrongly would show.
    Scenes::Root().AddChild("Flag").Add<SpriteRenderer>(Flag()).OwnMaterial().SetFloat("_HitEffectBlend", 0.5f);
    // Each call makes a new screen, so the sprite program has to be obtained again every time.
    const auto draw = [] { return OffscreenScreen().Capture().Pixels; };
    const std::filesystem::path kept = _host.DataFolder() / "shaders" / "sprites.bin";
    const std::vector<Pixel> built = draw();
    ASSERT_TRUE(std::filesystem::exists(kept));
    const auto keptBytes = [&] {
        std::ifstream in(kept, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };
    const std::string whole = keptBytes();
    const auto written = std::filesystem::last_write_time(kept);
    EXPECT_EQ(draw(), built);
    // An unchanged write time shows that the second drawing used the kept file instead of
    // replacing it.
    EXPECT_EQ(std::filesystem::last_write_time(kept), written);

    // The first round cuts the file to half and the second keeps its length, so damage must be
    // noticed both with and without a change of size.
    for (const std::size_t length : {whole.size() / 2, whole.size()}) {
        std::string damaged = whole.substr(0, length);
        damaged.back() ^= 0x5a;
        // The temporary stream closes at the end of this statement, so the damaged bytes are on
        // disk before the next drawing.
        std::ofstream(kept, std::ios::binary | std::ios::trunc) << damaged;
        EXPECT_EQ(draw(), built);
        // The damaged file must be replaced as well, not merely passed over.
        EXPECT_NE(keptBytes(), damaged);
    }
}

TEST_F(DrawingTest, ATweenedTextureOffsetShiftsTheRepeatingPatternAndAWholeTurnShowsItAsItWas) {
    SpriteRenderer& flag = Scenes::Root().AddChild("Flag").Add<SpriteRenderer>(Flag());
    Material& look = flag.OwnMaterial();
    // Halfway through a linear second the offset is half of 0.25, which is 0.125; the next wait
    // lets the tween finish.
    TextureOffsetTo(look, {0.f, 0.25f}, 1.f).Relative().With(Ease::Linear);
    RunSeconds(0.5f);
    EXPECT_NEAR(look.TextureOffset().y, 0.125f, 1e-5f);
    RunSeconds(1.5f);
    // A relative tween adds to the value it finds, even with no duration: 0.25 + 0.25 = 0.5 after
    // one frame.
    TextureOffsetTo(look, {0.f, 0.25f}, 0.f).Relative();
    RunFrames();
    EXPECT_EQ(look.TextureOffset(), Vec2(0.f, 0.5f));

    OffscreenScreen screen;
    const auto halves = [&] {
        const Bitmap picture = screen.Capture();
        return std::pair(Seen(picture, {0.f, 0.5f}), Seen(picture, {0.f, -0.5f}));
    };
    // Half a turn swaps the halves. Whole turns such as (3, -1) bring every texel back to its
    // place.
    EXPECT_EQ(halves(), std::pair(GreenPixel, RedPixel));
    look.SetTextureOffset({3.f, -1.f});
    EXPECT_EQ(halves(), std::pair(RedPixel, GreenPixel));
    // The pattern wraps within a single quad rather than being cut in two at the seam.
    EXPECT_EQ(Quads().size(), 1u);
}

TEST_F(DrawingTest, OverlappingCameraShakesMoveTheViewAndLeaveNoDrift) {
    const Vec3 rest = _camera.WorldToScreen({3.f, 2.f, 0.f});
    const Tween longShake = CameraShake::Start(_camera, 1.f, 0.5f);
    RunSeconds(0.2f);
    // This shake starts while the first still runs, so both move the view at once.
    CameraShake::Start(_camera, 0.5f, 0.5f);
    RunSeconds(0.1f);
    EXPECT_GT(glm::distance(_camera.WorldToScreen({3.f, 2.f, 0.f}), rest), 0.01f);
    // Ending one shake early must take away only its own share of the movement.
    longShake.Kill();
    RunSeconds(0.1f);
    CameraShake::Start(_camera, 0.5f, 0.5f);
    // Here two shakes are cut off midway. The view must return to rest exactly, not just nearly,
    // or repeated shakes would add up to a drift.
    KillTweens(_camera.Object());
    RunFrames();
    EXPECT_EQ(_camera.WorldToScreen({3.f, 2.f, 0.f}), rest);
    // These two overlap but end at different times, 0.3 s and 0.5 s, both within the wait of 0.6
    // s.
    CameraShake::Start(_camera, 0.3f, 2.f);
    CameraShake::Start(_camera, 0.5f, 1.f);
    RunSeconds(0.6f);
    EXPECT_EQ(_camera.Offset, Vec3(0.f));
    EXPECT_EQ(_camera.Object().Position(), Vec3(0.f, 0.f, -10.f));
}

TEST_F(DrawingTest, AFrameWithMoreArtThanTheAtlasHoldsIsStillDrawnWhole) {
    constexpr int Stripes = 5;
    for (int i = 0; i < Stripes; ++i) {
        // Each takes a page, and paints one stripe of the screen.
        WriteContent(
            fmt::format("test/large{}.svg", i),
            fmt::format(R"(<svg viewBox="0 0 1200 1200"><rect x="{}" width="20" height="1200" fill="#f00"/></svg>)",
                        590 + 40 * i));
        NewObject().Add<SpriteRenderer>(fmt::format("test/large{}", i));
    }
    OffscreenScreen screen;
    // The second frame starts with an atlas already filled by the first, so it must make room
    // again.
    for (int frame = 0; frame < 2; ++frame) {
        const Bitmap picture = screen.Capture();
        for (int i = 0; i < Stripes; ++i) {
            EXPECT_EQ(Seen(picture, {2.f * float(i), 0.f}), RedPixel) << i;
            EXPECT_EQ(Seen(picture, {2.f * float(i) + 1.f, 0.f}), BlackPixel) << i;
        }
    }
}

TEST_F(DrawingTest, ArtIsRasterisedForTheSizeAtWhichItIsShown) {
    NewObject().Add<SpriteRenderer>(Flag());
    for (const int zoom : {1, 4}) {
        // The flag is two units wide, so it covers 40 pixels on the normal screen and 160 on the
        // enlarged one. The art must have at least that many pixels, but less than twice as many.
        _host.Device.ScreenSize = Vec2i(540, 960) * zoom;
        const int width = Quads().at(0).Source->Rasterise().Size.x;
        EXPECT_GE(width, 40 * zoom);
        EXPECT_LT(width, 80 * zoom);
    }
}

TEST_F(DrawingTest, AMissingOrBrokenSpriteIsLoggedOnceAndShowsAMarker) {
    // The group is never closed, so the file exists but cannot be parsed.
    WriteContent("test/broken.svg", "<svg viewBox='0 0 9 9'><g></svg>");
    for (const char* name : {"test/missing", "test/broken"})
        NewObject().Add<SpriteRenderer>(name);
    // The list is built twice to show that a failed sprite keeps its marker without being logged
    // again each frame.
    for (int frame = 0; frame < 2; ++frame)
        EXPECT_EQ(Quads().size(), 2u);
    for (const char* name : {"test/missing", "test/broken"}) {
        EXPECT_EQ(CountLogged(name), 1);
        EXPECT_TRUE(TakeError(name));
    }
}

TEST_F(DrawingTest, ParticlesStandStillWithTheGameAndAOneShotRemovesItself) {
    // A Ref is needed because the system destroys itself: it turns false then, whereas a plain
    // reference would dangle.
    const Ref<ParticleSystem> burst =
        NewObject().Add<ParticleSystem>(ParticleSettings{.burst = 12, .duration = 0.1f, .removeWhenDone = true});
    RunFrames(2);
    Time::SetScale(0.f);
    // RunSeconds goes on at a time scale of 0, yet the burst of 0.1 s must not age.
    RunSeconds(2.f);
    EXPECT_EQ(Quads().size(), 12u);

    Time::SetScale(1.f);
    RunSeconds(0.6f);
    EXPECT_FALSE(burst);
}

TEST_F(DrawingTest, AnIdleSystemPlaysAgainAndMovesWhatItIsToldToEmit) {
    ParticleSystem& sparks = NewObject().Add<ParticleSystem>(
        ParticleSettings{.burst = 3, .duration = 0.1f, .lifetime = 0.2f, .playOnWake = false});
    for (int round = 0; round < 2; ++round) {
        // One second outlasts the duration and lifetime together, 0.3 s, so each round starts with
        // no particles; the second proves that a finished system can play again.
        RunSeconds(1.f);
        EXPECT_EQ(Quads().size(), 0u);
        sparks.Play();
        RunFrames(2);
        EXPECT_EQ(Quads().size(), 3u) << round;
    }
    RunSeconds(1.f);
    // Emitted particles appear at once, without a frame in between, and without Play. They must
    // still age: 0.3 s is past their lifetime of 0.2 s.
    sparks.Emit(2);
    EXPECT_EQ(Quads().size(), 2u);
    RunSeconds(0.3f);
    EXPECT_EQ(Quads().size(), 0u);
}

} // namespace
} // namespace Engine
