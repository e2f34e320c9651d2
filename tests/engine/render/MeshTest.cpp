/*
 * Checks meshes from the shapes that build them to the pixels they end up as, along with trails,
 * strips, billboards and models read from files. Tests of drawing put objects into a scene and
 * then either build a DrawList to inspect what would be drawn, or capture an offscreen picture and
 * look at single pixels. A change to the scene shows only in the next Build or Capture, so the
 * order of those calls within a test matters. The lighting test works on plain values with no
 * scene. The model tests write small files first and then load them by name, without the
 * extension.
 */
#include "engine/core/Record.h"
#include "engine/core/Strings.h"
#include "engine/host/gl/OffscreenScreen.h"
#include "engine/render/Camera.h"
#include "engine/render/DirectionalLight.h"
#include "engine/render/LineStrip.h"
#include "engine/render/MeshLight.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Shapes.h"
#include "engine/render/SpriteRenderer.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

using testing::HasSubstr;

// The pixel a capture holds where nothing was drawn; tests compare with it exactly, so any stray
// shading there fails them.
constexpr Pixel Background{0, 0, 0, 255};

// Makes a new mesh on each call, so boxes never share vertices. Finish comes after the shape is
// added, because it works on the vertices that are already there.
SharedMesh BoxMesh(Vec3 size = Vec3(1.f)) {
    auto mesh = std::make_shared<Mesh>();
    Shapes::Box(*mesh, {}, size);
    mesh->Finish();
    return mesh;
}

/// A perspective camera at the origin looking along +z, with a white light from behind it and no outline to blur edges.
class MeshTest : public EngineTest {
protected:
    // The members below are initialised before this body runs, so the camera can be set up here.
    // With the near plane at 1, anything closer than one unit is cut away.
    MeshTest() {
        _camera.IsOrthographic = false;
        _camera.NearPlane = 1.f;
        _camera.FarPlane = 100.f;
        NewObject("Light").Add<DirectionalLight>().Ambient = Colors::White;
    }

    // The position is the box's centre and the size goes into the mesh, not into the object's
    // scale: size 1 at z 5 has its front face at z 4.5.
    static MeshRenderer& Box(Vec3 position, Color color, Vec3 size = Vec3(1.f)) {
        return Scenes::Root().AddChild("Box", position).Add<MeshRenderer>(BoxMesh(size), color);
    }

    /// The middle of the screen.
    Pixel Middle() {
        // Each call captures a fresh picture, so two calls around a change compare the scene
        // before and after it.
        const Bitmap picture = _screen.Capture();
        return picture.At(picture.Size.x / 2, picture.Size.y / 2);
    }

    // The channel is 0 for red, 1 for green and 2 for blue. The other two are found by wrapping
    // round: for blue, (2 + 1) % 3 is 0 and (2 + 2) % 3 is 1. The wide limits leave room for
    // shading, yet white fails because its other channels exceed 90.
    static bool IsMostly(Pixel pixel, int channel) {
        const std::array<int, 3> values{pixel.R, pixel.G, pixel.B};
        return values[std::size_t(channel)] > 150 && values[std::size_t((channel + 1) % 3)] < 90 &&
               values[std::size_t((channel + 2) % 3)] < 90;
    }

    Camera& _camera = NewObject("Camera").Add<Camera>();
    OffscreenScreen _screen;
    // Separate from what the screen captures: a test must call Build again after each change
    // before it reads this list.
    DrawList _list;
};

TEST_F(MeshTest, EveryShapeTurnsItsFrontFacesOutwards) {
    // Both ends of the vase have x 0, so the turned outline closes on its axis. The arrow's point
    // (1, 0.4) cuts a notch into its top edge, which makes it concave.
    const std::array<Vec2, 4> vase{Vec2(0.f), Vec2(0.5f, 0.f), Vec2(0.3f, 1.f), Vec2(0.f, 1.2f)};
    const std::array<Vec2, 5> arrow{Vec2(0.f, 0.f), Vec2(2.f, 0.f), Vec2(2.f, 1.f), Vec2(1.f, 0.4f), Vec2(0.f, 1.f)};
    const std::vector<std::pair<std::string, std::function<void(Mesh&, const Shapes::Placement&)>>> shapes{
        {"box",
         [](Mesh& m, const auto& p) {
             Shapes::Box(m, p, {1.f, 2.f, 3.f});
         }},
        {"rounded box",
         [](Mesh& m, const auto& p) {
             Shapes::RoundedBox(m, p, {1.f, 2.f, 3.f}, 0.3f, 3);
         }},
        {"cylinder", [](Mesh& m, const auto& p) { Shapes::Cylinder(m, p, 0.5f, 2.f, 12); }},
        {"cone", [](Mesh& m, const auto& p) { Shapes::Cone(m, p, 0.5f, 2.f, 12); }},
        {"sphere", [](Mesh& m, const auto& p) { Shapes::Sphere(m, p, 0.7f, 12); }},
        {"capsule", [](Mesh& m, const auto& p) { Shapes::Capsule(m, p, 0.4f, 2.f, 12); }},
        {"lathe", [&](Mesh& m, const auto& p) { Shapes::Lathe(m, p, vase, 10); }},
        {"concave extrusion", [&](Mesh& m, const auto& p) { Shapes::Extrude(m, p, arrow, 0.5f); }},
        {"mirrored box",
         [](Mesh& m, const auto&) {
             // Ignores the placement it is given and mirrors x instead. Mirroring reverses the
             // winding of every triangle, so the builder has to turn the order back for the checks
             // below to hold.
             Shapes::Box(m, {glm::scale(Mat4(1.f), {-1.f, 1.f, 1.f})}, Vec3(1.f));
         }},
    };
    for (const auto& [name, make] : shapes) {
        Mesh mesh;
        make(mesh, {});
        ASSERT_FALSE(mesh.Indices.empty()) << name;
        // Has to come before the bounding box is read through mesh.Box below.
        mesh.Finish();
        const Vec3 middle = mesh.Box->Center();
        // Sums up the area because triangles without any are skipped below; a shape made only of
        // those would otherwise pass unchecked.
        float area = 0.f;
        for (std::size_t i = 0; i < mesh.Indices.size(); i += 3) {
            const MeshVertex &a = mesh.Vertices[mesh.Indices[i]], &b = mesh.Vertices[mesh.Indices[i + 1]],
                             &c = mesh.Vertices[mesh.Indices[i + 2]];
            // With z away, a face seen counter-clockwise looks against this cross product.
            const Vec3 facing = glm::cross(c.Position - a.Position, b.Position - a.Position);
            area += glm::length(facing) / 2.f;
            // So thin a triangle has no dependable direction, and its sign could fail the checks
            // by rounding alone.
            if (glm::length(facing) < 1e-7f)
                continue;
            EXPECT_GT(glm::dot(facing, a.Normal + b.Normal + c.Normal), 0.f) << name << " triangle " << i / 3;
            // In a convex shape every face looks away from the middle. The arrow's notch does not:
            // its edge from (2, 1) to (1, 0.4) faces (-0.6, 1), and measured from the middle (1,
            // 0.5) the product is -0.1. The small negative limit allows for rounding.
            if (name != "concave extrusion") {
                EXPECT_GE(glm::dot(facing, (a.Position + b.Position + c.Position) / 3.f - middle), -1e-5f) << name;
            }
        }
        EXPECT_GT(area, 0.5f) << name;
    }
}

/// A screen made for a game of flat drawings builds the meshes' shader only when a mesh first shows.
class FlatScreenTest : public EngineTest {
protected:
    FlatScreenTest() {
        _camera.IsOrthographic = false;
        _camera.NearPlane = 1.f;
        NewObject("Light").Add<DirectionalLight>().Ambient = Colors::White;
    }

    Camera& _camera = NewObject("Camera").Add<Camera>();
    // The false makes this the screen for flat drawings that the class is about; MeshTest uses the
    // default.
    OffscreenScreen _screen{false};
};

TEST_F(FlatScreenTest, DrawsAMeshThatComesAfterFlatFrames) {
    Scenes::Root().AddChild("Card", {0.f, 0.f, 6.f}).Add<SpriteRenderer>(Sprite::White(), 5, Colors::Green);
    const auto middle = [this] {
        const Bitmap picture = _screen.Capture();
        return picture.At(picture.Size.x / 2, picture.Size.y / 2);
    };
    // This capture has to happen before the box is added, so that the screen has already drawn a
    // frame without meshes when the first one arrives.
    const Pixel card = middle();
    EXPECT_GT(card.G, 200);
    EXPECT_LT(card.B, 50);
    // Its front face at z 4.5 is nearer than the card at z 6, so the middle must change from green
    // to blue.
    Scenes::Root().AddChild("Box", {0.f, 0.f, 5.f}).Add<MeshRenderer>(BoxMesh(), Colors::Blue);
    const Pixel box = middle();
    EXPECT_GT(box.B, 150);
    EXPECT_LT(box.G, 90);
}

TEST_F(MeshTest, TheNearerMeshHidesTheFartherWhicheverIsDrawnFirstAndHidesSpritesBehindIt) {
    // Blue is added first and its face is at z 4.5; red comes second with its face at 8 - 1.5 =
    // 6.5. If the later one simply painted over the earlier, the middle would be red.
    Box({0.f, 0.f, 5.f}, Colors::Blue);
    Box({0.f, 0.f, 8.f}, Colors::Red, Vec3(3.f));
    EXPECT_TRUE(IsMostly(Middle(), 2));

    // At z 9 this sprite is behind both boxes; the next one, at z 4, is in front of both. Depth
    // has to decide between sprites and meshes too.
    Scenes::Root().AddChild("Behind", {0.f, 0.f, 9.f}).Add<SpriteRenderer>(Sprite::White(), 5, Colors::Green);
    EXPECT_TRUE(IsMostly(Middle(), 2));
    Scenes::Root().AddChild("InFront", {0.f, 0.f, 4.f}).Add<SpriteRenderer>(Sprite::White(), -5, Colors::Green);
    EXPECT_TRUE(IsMostly(Middle(), 1));
}

TEST_F(MeshTest, OnlyFrontFacesAreDrawnAndAMirroredMeshStillShowsItsOutside) {
    // The walls are 3 units from the camera, past the near plane at 1, so only the dropping of
    // back faces can leave the middle empty.
    Box({0.f, 0.f, 0.f}, Colors::Red, Vec3(6.f));
    EXPECT_EQ(Middle(), Background) << "the inside of a box around the camera";

    MeshRenderer& mirrored = Box({0.f, 0.f, 10.f}, Colors::Blue);
    // The scale of -1 reverses the winding on screen. Unless drawing allows for that, the outside
    // would be dropped and the inside shown. The red box around the camera is still there, but
    // unseen.
    mirrored.Object().SetLocalScale({-1.f, 1.f, 1.f});
    EXPECT_TRUE(IsMostly(Middle(), 2));
}

TEST_F(MeshTest, AMeshThatReachesBehindTheCameraIsCutAtTheNearPlaneAndThoseOutOfSightAreLeftOut) {
    // A floor that runs from behind the camera into the distance, and boxes that it cannot see.
    Box({0.f, -1.f, 20.f}, Colors::Red, {4.f, 0.2f, 60.f});
    // One box lies wholly behind the camera and the next far off to the side, while the floor,
    // from z -10 to 50, crosses the near plane and must be kept.
    Box({0.f, 0.f, -5.f}, Colors::Blue);
    Box({40.f, 0.f, 10.f}, Colors::Blue);
    _list.Build();
    EXPECT_EQ(_list.Meshes.size(), 1u) << "those out of sight are left out";
    const Bitmap picture = _screen.Capture();
    // Counts y up from the bottom, while the bitmap's rows count down from the top. Rows 20 and
    // 400 fall on the floor and 700 lies above it.
    const auto seen = [&](int y) { return picture.At(picture.Size.x / 2, picture.Size.y - 1 - y); };
    EXPECT_TRUE(IsMostly(seen(20), 0)) << "the part just past the near plane";
    EXPECT_TRUE(IsMostly(seen(400), 0)) << "farther away";
    EXPECT_EQ(seen(700), Background);
}

TEST_F(MeshTest, TransparentMeshesComeAfterTheOpaqueOnesFromFarToNearAndBlend) {
    // The boxes are added from near to far, the reverse of the order wanted for the two
    // transparent ones, so the list has to sort them.
    Box({0.f, 0.f, 6.f}, Colors::Blue.WithAlpha(0.5f));
    Box({0.f, 0.f, 9.f}, Colors::Red.WithAlpha(0.5f), Vec3(2.f));
    Box({0.f, 0.f, 12.f}, Colors::Green, Vec3(4.f));
    _list.Build();
    ASSERT_EQ(_list.Meshes.size(), 3u);
    EXPECT_EQ(_list.Meshes[0].Tint.G, 255) << "the opaque one";
    EXPECT_FALSE(_list.Meshes[0].IsTransparent);
    EXPECT_EQ(_list.Meshes[1].Tint.R, 255) << "then the farther of the transparent ones";
    EXPECT_EQ(_list.Meshes[2].Tint.B, 255);

    // Before shading, green (0, 255, 0) under half red becomes about (128, 128, 0), and under half
    // blue about (64, 64, 128). Drawn in the wrong order, red would outweigh blue, which the last
    // check rules out.
    const Pixel middle = Middle();
    EXPECT_GT(middle.B, 100);
    EXPECT_GT(middle.R, 40);
    EXPECT_GT(middle.G, 20);
    EXPECT_GT(middle.B, middle.R);
}

TEST_F(MeshTest, EmissionShinesOnlyWithItsKeywordAndSwitch) {
    MeshRenderer& box = Box({0.f, 0.f, 5.f}, Colors::Black);
    // The changes below go through this one reference, and each Build picks up the state it has at
    // that moment.
    Material& material = box.OwnMaterial();
    EXPECT_TRUE(material.HasProperty("_EmissionColor"));
    EXPECT_FALSE(Material().HasProperty("_EmissionColor"));
    material.SetColor("_EmissionColor", Colors::White);

    struct Case {
        bool Keyword, Switch;
        std::uint8_t Emission;
    };
    // The case with both on has to stay last: the capture after the loop relies on the material
    // still shining.
    for (const Case& test :
         {Case{false, false, 0}, Case{true, false, 0}, Case{false, true, 0}, Case{true, true, 255}}) {
        (test.Keyword ? material.EnableKeyword("_EMISSION") : material.DisableKeyword("_EMISSION"));
        material.SetFloat("_UseEmission", test.Switch ? 1.f : 0.f);
        _list.Build();
        ASSERT_EQ(_list.Meshes.size(), 1u);
        EXPECT_EQ(_list.Meshes[0].Emission.G, test.Emission) << test.Keyword << test.Switch;
    }
    EXPECT_GT(Middle().G, 240) << "a black box shines white";

    // A blend of 1 reaches the draw as the byte 255.
    material.SetFloat("_HitEffectBlend", 1.f);
    _list.Build();
    EXPECT_EQ(_list.Meshes[0].Flash, 255);
}

// A part may opt out of the ink, and the ink of the others is still drawn, whichever comes first in the frame.
TEST_F(MeshTest, OnlyMeshesThatKeepTheirOutlineGetTheInkAroundThem) {
    // White, so that dark ink shows against it.
    _camera.Background = Colors::White;
    // Only the first part mentions an outline; the second leaves it out and keeps its ink, so ink
    // is the default.
    WriteContent("test/slabs.model.json", R"({"Parts": [
        {"Name": "plain", "Outline": false, "Shapes": [{"Shape": "Box", "Size": [1, 1, 1], "At": [-1.5, 0, 0]}]},
        {"Name": "inked", "Shapes": [{"Shape": "Box", "Size": [1, 1, 1], "At": [1.5, 0, 0]}]}
    ]})");
    const Model& slabs = Model::Find("test/slabs");
    EXPECT_FALSE(slabs.Parts[0].Shape->HasOutline);
    EXPECT_TRUE(slabs.Parts[1].Shape->HasOutline);
    Model::Instantiate("test/slabs", Scenes::Root(), {0.f, 0.f, 8.f});

    const Bitmap picture = _screen.Capture();
    // A pixel past the top edge of each box's front face, over the white background.
    const auto aboveEdge = [&](float x) {
        // The model stands at z 8 and its boxes reach half a unit each way, which puts the top
        // front edge at y 0.5 and z 7.5.
        const Vec3 edge = _camera.WorldToScreen({x, 0.5f, 7.5f});
        // One pixel up, then turned into a row counted from the top: in a picture of 100 rows, an
        // edge at y 60.4 gives pixel 61 and row 100 - 1 - 61 = 38.
        return picture.At(int(edge.x), picture.Size.y - 1 - (int(edge.y) + 1));
    };
    EXPECT_EQ(aboveEdge(-1.5f), (Pixel{255, 255, 255, 255})) << "no ink around the plain box";
    EXPECT_LT(aboveEdge(1.5f).R, 100) << "ink around the other";
}

// A mesh that stays as it was is copied from the last frame's light; whatever changes is lit anew.
TEST_F(MeshTest, AMeshIsLitAgainWhenItMovesChangesOrIsRemadeAndTheLightChanges) {
    // The test keeps its own hold on the mesh, so that it can rewrite the vertices while the
    // renderer is using them.
    auto mesh = std::make_shared<Mesh>();
    Shapes::Box(*mesh, {}, Vec3(1.f));
    mesh->Finish();
    MeshRenderer& box = Scenes::Root().AddChild("Box", {0.f, 0.f, 5.f}).Add<MeshRenderer>(mesh, Colors::Red);
    // Stays as it is through every step, beside the box that changes and clear of the middle
    // pixel.
    Scenes::Root().AddChild("Other", {2.f, 0.f, 6.f}).Add<MeshRenderer>(BoxMesh(), Colors::Green);
    EXPECT_TRUE(IsMostly(Middle(), 0));
    EXPECT_TRUE(IsMostly(Middle(), 0)) << "the same frame again";

    box.Object().SetPosition({0.f, 3.f, 5.f});
    EXPECT_EQ(Middle(), Background) << "moved away";
    box.Object().SetPosition({0.f, 0.f, 5.f});
    EXPECT_TRUE(IsMostly(Middle(), 0)) << "moved back";

    box.SetColor(Colors::Blue);
    EXPECT_TRUE(IsMostly(Middle(), 2)) << "another colour";

    for (MeshVertex& vertex : mesh->Vertices)
        vertex.Tint = {0, 255, 0, 255};
    // Finished again after its vertices changed, as after it was first built. Vertex and renderer
    // colours multiply, so green under blue leaves almost nothing in the blue channel.
    mesh->Finish();
    EXPECT_LT(Middle().B, 60) << "remade in green, under a blue tint";

    // Under the blue tint green would already be near 0 and could not fall further. White lets the
    // vertices' green through, giving the last check something to compare with.
    box.SetColor(Colors::White);
    const Pixel bright = Middle();
    DirectionalLight& light = *Scenes::Root().Find("Light")->Get<DirectionalLight>();
    // Both parts of the light go black, since either one alone would still light the box.
    light.Ambient = Colors::Black;
    light.Tint = Colors::Black;
    EXPECT_LT(Middle().G, bright.G) << "the light went out";
}

TEST_F(MeshTest, AnotherCamerasLayerKeepsItsMeshesOutOfThisView) {
    // The camera's mask does not hold layer 3. The view itself stays in the list and only reports
    // that it has no meshes.
    Box({0.f, 0.f, 5.f}, Colors::Blue).Object().SetLayer(3);
    _camera.CullingMask = LayerSet{0};
    _list.Build();
    EXPECT_TRUE(_list.Meshes.empty());
    EXPECT_FALSE(_list.Views[0].HasMeshes);
}

TEST_F(MeshTest, BillboardsFaceTheCameraAndStripsNarrowAndChangeColourAlongTheirLength) {
    // Tilted 70 degrees down from a height of 10, the camera meets the ground about 10 / tan 70 =
    // 3.64 ahead, so from z -3.6 it looks almost exactly at the origin.
    _camera.Object().SetRotation(Quat(glm::radians(Vec3(70.f, 0.f, 0.f))));
    _camera.Object().SetPosition({0.f, 10.f, -3.6f});
    std::vector<SceneObject*> sparks;
    for (const bool faces : {false, true}) {
        sparks.push_back(&Scenes::Root().AddChild("Spark", {faces ? 1.f : -1.f, 0.f, 0.f}));
        // One particle that outlives the test gives each system exactly one quad.
        sparks.back()->Add<ParticleSystem>(ParticleSettings{.burst = 1, .lifetime = 10.f, .billboard = faces});
    }
    // Runs the systems first, so that their bursts are out when the list is built.
    RunFrames();
    _list.Build();
    ASSERT_EQ(_list.Quads.size(), 2u);
    for (const Quad& quad : _list.Quads) {
        const Vec2 size = quad.ScreenRect().Size();
        // The spark that faces the camera was put on the right, so the quad's side of the screen
        // tells which one it is, whatever the order in the list.
        const bool faces = quad.ScreenRect().Center().x > 270.f;
        // Facing the camera, a square stays square within 2 percent; the other has to look
        // foreshortened, so a system that always faced the camera would fail as well.
        EXPECT_EQ(std::abs(size.y / size.x - 1.f) < 0.02f, faces) << size.x << " by " << size.y;
    }

    // Hidden so that the counts below hold the rope's quads alone.
    for (SceneObject* spark : sparks)
        spark->SetActive(false);
    LineStrip& rope = NewObject("Rope").Add<LineStrip>();
    // Fifty points from x -2.5 to 2.4, which make 49 pieces, one between each two neighbours.
    for (int i = 0; i < 50; ++i)
        rope.Points.push_back({float(i) * 0.1f - 2.5f, 0.f, 0.f});
    rope.StartWidth = 0.4f;
    rope.EndWidth = 0.1f;
    rope.Colors = {{0.f, Colors::Red}, {1.f, Colors::Blue}};
    _list.Build();
    ASSERT_EQ(_list.Quads.size(), 49u);
    const Quad &first = _list.Quads.front(), &last = _list.Quads.back();
    EXPECT_GT(first.Tint.R, 240);
    EXPECT_GT(last.Tint.B, 240);
    // The widths are 4 to 1, but a piece's rectangle spans its wider end. With an even taper the
    // last is 0.4 - 0.3 * 48 / 49, about 0.106, wide there, for a ratio near 3.8; hence the
    // tolerance.
    EXPECT_NEAR(first.ScreenRect().Size().y / last.ScreenRect().Size().y, 4.f, 0.3f);
    const Quad& second = _list.Quads[1];
    // Corners 1 and 2 end a piece where corners 0 and 3 begin the next. A gap or overlap here
    // would show as a break in the strip.
    EXPECT_LT(glm::distance(first.Corners[1].Position, second.Corners[0].Position), 1e-3f) << "the pieces meet";
    EXPECT_LT(glm::distance(first.Corners[2].Position, second.Corners[3].Position), 1e-3f);
}

TEST_F(MeshTest, ATrailFollowsItsObjectForItsSecondsAndAStillOneLeavesNone) {
    SceneObject& comet = Scenes::Root().AddChild("Comet", {0.f, 0.f, 5.f});
    TrailRenderer& trail = comet.Add<TrailRenderer>();
    trail.Seconds = 0.25f;
    RunFrames(10);
    EXPECT_EQ(trail.Points.size(), 1u) << "standing still";
    // The comet covers 3 units in 30 frames, longer than the trail's quarter second lasts, so old
    // points have to drop out along the way.
    for (int frame = 0; frame < 30; ++frame) {
        comet.Translate(Right * 0.1f);
        RunFrames();
    }
    EXPECT_EQ(trail.Points.back(), comet.Position());
    EXPECT_NEAR(float(trail.Points.size()), 0.25f / Time::FrameStep, 1.5f) << "a point a frame, for its seconds";
    // With a step of 1/60 second, for instance, about 15 points remain and the oldest is near 3 -
    // 1.4 = 1.6; without expiry it would still be at 0.
    EXPECT_GT(trail.Points.front().x, 1.3f) << "the old ones are gone";
    // Twice the trail's lifetime at rest: every older point expires and only the current position
    // remains.
    RunSeconds(0.5f);
    EXPECT_EQ(trail.Points.size(), 1u);

    // At 60 seconds, age should remove nothing during these 400 frames, so a count below 400 has
    // to come from another limit. The newest point must still get in once that is reached.
    trail.Seconds = 60.f;
    for (int frame = 0; frame < 400; ++frame) {
        comet.Translate(Up * 0.1f);
        RunFrames();
    }
    EXPECT_EQ(trail.Points.back(), comet.Position()) << "a long trail that is full still keeps up";
    EXPECT_LT(trail.Points.size(), 400u);
}

TEST(MeshLightTest, FacesTowardsTheLightAreLighterAndDistanceFadesIntoTheFog) {
    // The direction is the way the light travels: straight down, so a normal pointing up gets the
    // most and one pointing down none of it.
    const Lighting light{.Direction = {0.f, -1.f, 0.f},
                         .Light = Colors::White,
                         .Ambient = Color(0.4f, 0.4f, 0.4f),
                         .FogTint = Colors::Blue,
                         .FogStart = 10.f,
                         .FogEnd = 20.f};
    const MeshLight lighting(light, Vec3(0.f));
    const MeshDraw draw{.Tint = {255, 255, 255, 255}, .Emission = {0, 0, 0, 255}, .Flash = 0};
    // The values of a whole draw are prepared once here, and Shade then uses them for vertex after
    // vertex.
    const MeshLight::Instance instance = lighting.For(draw);
    const MeshVertex grey{.Tint = {200, 200, 200, 255}};
    // The default position is 1 unit away, before the fog starts at 10, so the first checks see
    // the light alone.
    const auto shade = [&](Vec3 normal, Vec3 position = Vec3(0.f, 0.f, 1.f)) {
        return lighting.Shade(instance, grey, normal, position);
    };
    const Pixel top = shade(Up), side = shade(Right), bottom = shade(-Up);
    EXPECT_GT(top.R, side.R);
    EXPECT_GT(side.R, bottom.R);
    // The vertex's 200 times the ambient 0.4 is 80.
    EXPECT_EQ(bottom.R, 80) << "the ambient light alone";
    EXPECT_EQ(shade(Up * 5.f), top) << "whatever the normal's length";

    // At 15 the fog is (15 - 10) / (20 - 10) = 0.5. Blue fog has no red, so red halves, while blue
    // moves halfway to 255. Past 20 the fog takes over completely.
    const Pixel halfway = shade(Up, {0.f, 0.f, 15.f});
    EXPECT_NEAR(halfway.R, top.R / 2, 1) << "halfway into the fog";
    EXPECT_NEAR(halfway.B, (top.B + 255) / 2, 1);
    EXPECT_EQ(shade(Up, {0.f, 0.f, 30.f}), (Pixel{0, 0, 255, 255}));
    // Half of 255 is 127.5, rounded up.
    EXPECT_EQ(lighting.FogAt({0.f, 0.f, 15.f}), 128);

    // A full flash replaces the grey and the lack of light with white. The colour is then
    // multiplied by the alpha, 255 * 128 / 255 = 128, so all four channels come out equal.
    const MeshDraw flashed{.Tint = {255, 255, 255, 128}, .Emission = {0, 0, 0, 255}, .Flash = 255};
    EXPECT_EQ(lighting.Shade(lighting.For(flashed), grey, -Up, Vec3(0.f)), (Pixel{128, 128, 128, 128}))
        << "white, and premultiplied";
}

// Needs no camera or screen, as these tests read the loaded data and the object tree and draw
// nothing.
class ModelTest : public EngineTest {};

TEST_F(ModelTest, PartsPointsPalettesAndVariantsComeFromTheFile) {
    // The palette renames nothing: it gives the model's own colour name "roof" another value, and
    // "stone" keeps the one from the model.
    WriteContent("test/palettes.json", R"({"desert": {"roof": "#ffc531"}})");
    WriteContent("test/tower.model.json", R"({
        "Colors": {"roof": "#f0524f", "stone": "#b9c4d8"},
        "Parts": [
            {"Name": "base", "Shapes": [{"Shape": "Box", "Size": [2, 1, 2], "At": [0, 0.5, 0], "Color": "stone"}]},
            {"Name": "roof", "Parent": "base", "At": [0, 1, 0], "Turn": [0, 45, 0],
             "Shapes": [{"Shape": "Cone", "Radius": 1.2, "Height": 1, "Color": "roof"},
                        {"Shape": "Sphere", "Radius": 0.2, "At": [0, 1, 0], "Color": "#ffffff", "When": "level2"}]}
        ],
        "Points": {"top": {"Part": "roof", "At": [0, 1.2, 0]}}
    })");
    const Model& plain = Model::Find("test/tower");
    ASSERT_EQ(plain.Parts.size(), 2u);
    EXPECT_EQ(plain.Parts[1].Parent, 0);
    // Without level2 the white sphere is left out, so the last vertex belongs to the cone.
    EXPECT_EQ(plain.Parts[1].Shape->Vertices.back().Tint, (Pixel{0xf0, 0x52, 0x4f, 255}));
    const Model& desert = Model::Find("test/tower@desert@level2");
    // Here the sphere is present and its white vertices come after the cone's, so the roof's
    // colour is read from the front.
    EXPECT_EQ(desert.Parts[1].Shape->Vertices.front().Tint, (Pixel{0xff, 0xc5, 0x31, 255}));
    EXPECT_GT(desert.Parts[1].Shape->Vertices.size(), plain.Parts[1].Shape->Vertices.size());

    SceneObject& tower = Model::Instantiate("test/tower@desert", Scenes::Root(), {3.f, 0.f, 0.f});
    const Ref<Transform> top = tower.Find("base/roof/top");
    ASSERT_TRUE(top);
    // The heights add up along the parents: 0 for the base, 1 for the roof and 1.2 for the point.
    // The roof's turn about y does not move a point that lies on that axis.
    EXPECT_LT(glm::distance(top->Position(), Vec3(3.f, 2.2f, 0.f)), 1e-5f);
    EXPECT_TRUE(tower.Find("base/roof")->Object().Get<MeshRenderer>());
}

TEST_F(ModelTest, ABrokenModelIsReportedByFileAndPlace) {
    // Each pair holds a file's text and a piece of the message it must cause. The parent case
    // fixes a rule of the format: a part can only hang on one that comes before it.
    const std::vector<std::pair<std::string, std::string>> cases{
        {R"({"Parts": [{"Name": "a", "Shapes": [{"Shape": "cub"}]}]})",
         "Parts[0].Shapes[0].Shape: unknown Shape \"cub\""},
        {R"({"Parts": [{"Name": "a", "Shapes": [{"Shape": "Box", "Color": "roof"}]}]})",
         "Parts[0].Shapes[0].Color: no colour \"roof\""},
        {R"({"Parts": [{"Name": "a", "Shapes": [{"Shape": "Box", "Color": "#12345"}]}]})",
         "Parts[0].Shapes[0].Color: \"#12345\" is no colour"},
        {R"({"Parts": [{"Name": "a", "Parent": "b", "Shapes": []}]})", "Parts[0].Parent: no earlier part \"b\""},
        {R"({"Parts": [{"Name": "a", "Shapes": [{"Shape": "Extrude", "Outline": [[0, 0], [1, 0]]}]}]})",
         "Parts[0].Shapes[0]"},
        {R"({"Parts": [{"Name": "a", "Shapes": []}], "Points": {"tip": {"Part": "z"}}})",
         "Points.tip.Part: no part \"z\""},
        {R"({"Parts": [{"Name": "a", "Shapes": [{"Shape": "Box", "Sise": [1, 1, 1]}]}]})", "Parts[0].Shapes[0]"},
        {R"({"Parts": [)", "test/bad"},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // Every case has a file name of its own, so none can be answered with a model loaded for
        // another.
        const std::string name = fmt::format("test/bad{}", i);
        WriteContent(name + ".model.json", cases[i].first);
        try {
            Model::Find(name);
            // Reached only if the broken model loads. An exception of another type is not caught
            // here and fails the test too.
            ADD_FAILURE() << cases[i].second;
        } catch (const RecordError& error) {
            EXPECT_THAT(error.what(), HasSubstr("content/" + name + ".model.json")) << i;
            EXPECT_THAT(error.what(), HasSubstr(cases[i].second)) << i;
        }
    }
    EXPECT_THROW(Model::Find("test/missing"), RecordError);
}

/// A red square of one unit facing the viewer along the file's +z, on a node moved one unit along that z.
constexpr const char* SquareGltf = R"({
    "asset": {"version": "2.0"},
    "scene": 0,
    "scenes": [{"nodes": [0]}],
    "nodes": [{"name": "Root", "children": [1]}, {"name": "Square", "mesh": 0, "translation": [0, 0, 1]}],
    "meshes": [{"primitives": [{"attributes": {"POSITION": 0, "NORMAL": 1}, "indices": 2, "material": 0}]}],
    "materials": [{"pbrMetallicRoughness": {"baseColorFactor": [1, 0, 0, 1]}}],
    "buffers": [{"byteLength": 108, "uri": "%s"}],
    "bufferViews": [{"buffer": 0, "byteOffset": 0, "byteLength": 96}, {"buffer": 0, "byteOffset": 96, "byteLength": 12}],
    "accessors": [
        {"bufferView": 0, "byteOffset": 0, "componentType": 5126, "count": 4, "type": "VEC3", "min": [0, 0, 0], "max": [1, 1, 0]},
        {"bufferView": 0, "byteOffset": 48, "componentType": 5126, "count": 4, "type": "VEC3"},
        {"bufferView": 1, "componentType": 5123, "count": 6, "type": "SCALAR"}
    ]
})";

// Put in place of the %s above, so the buffer travels inside the model file. It has to hold the
// 108 bytes the JSON declares: 96 of positions and normals, then 12 of indices.
constexpr const char* SquareBuffer =
    "data:application/"
    "octet-stream;base64,AAAAAAAAAAAAAAAAAACAPwAAAAAAAAAAAACAPwAAgD8AAAAAAAAAAAAAgD8AAAAAAAAAAAAAAAAAAI"
    "A/AAAAAAAAAAAAAIA/AAAAAAAAAAAAAIA/AAAAAAAAAAAAAIA/AAABAAIAAAACAAMA";

TEST_F(MeshTest, AnArtistsGltfModelFacesTheCameraInItsColours) {
    WriteContent("test/square.gltf", ReplaceAll(SquareGltf, "%s", SquareBuffer));
    const Model& model = Model::Find("test/square");
    ASSERT_EQ(model.Parts.size(), 2u);
    EXPECT_EQ(model.Parts[1].Name, "Square");
    EXPECT_EQ(model.Parts[1].Parent, 0);
    // The file's z points the other way from the engine's, so loading negates it, in positions and
    // in normals alike.
    EXPECT_EQ(model.Parts[1].Position, Vec3(0.f, 0.f, -1.f));
    ASSERT_TRUE(model.Parts[1].Shape);
    EXPECT_EQ(model.Parts[1].Shape->Vertices[0].Normal, Vec3(0.f, 0.f, -1.f));

    // The square runs from 0 to 1 in x and y, so the shift by -0.5 centres it on the view. Its
    // node's z of -1 brings it to z 5.
    SceneObject& square = Model::Instantiate("test/square", Scenes::Root(), {-0.5f, -0.5f, 6.f});
    EXPECT_TRUE(IsMostly(Middle(), 0));
    square.SetLocalRotation(Quat(glm::radians(Vec3(0.f, 180.f, 0.f))));
    EXPECT_EQ(Middle(), Background) << "its back is not drawn";
}

/// The square's bytes as a tool writes them beside the model, or packs them into one binary file.
std::string SquareBytes() {
    // Four positions and then four normals, 48 bytes each, matching the byteOffset of 48 in the
    // JSON. The order and sizes here must change together with the accessors there.
    const float floats[] = {0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0, 0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0, 1};
    const std::uint16_t indices[] = {0, 1, 2, 0, 2, 3};
    std::string bytes(reinterpret_cast<const char*>(floats), sizeof floats);
    return bytes.append(reinterpret_cast<const char*>(indices), sizeof indices);
}

// Builds the binary glTF container: a header, a JSON chunk and a binary chunk. Both arguments are
// taken by value because they are padded in place.
std::string Packed(std::string json, std::string bytes) {
    // Chunks must end on a multiple of 4: 10 bytes grow to 12, while 108 stay as they are. JSON is
    // padded with spaces, which a parser skips, and the binary part with zeros.
    json.resize((json.size() + 3) / 4 * 4, ' ');
    bytes.resize((bytes.size() + 3) / 4 * 4, '\0');
    const auto word = [](std::uint32_t value) { return std::string(reinterpret_cast<const char*>(&value), 4); };
    // The 28 counts the 12 bytes of the header and 8 for each of the two chunk headers. The zero
    // after BIN is added as a character, because a string literal would end in front of it.
    return "glTF" + word(2) + word(std::uint32_t(28 + json.size() + bytes.size())) + word(std::uint32_t(json.size())) +
           "JSON" + json + word(std::uint32_t(bytes.size())) + "BIN" + '\0' + bytes;
}

TEST_F(MeshTest, AGltfModelReadsItsBuffersBesideItOrPackedAndKeepsItsNodesSizes) {
    // The root is doubled and turned a quarter about y by a matrix; the square is stretched along x.
    std::string gltf = ReplaceAll(SquareGltf, R"("name": "Root")",
                                  R"("name": "Root", "matrix": [0, 0, -2, 0, 0, 2, 0, 0, 2, 0, 0, 0, 1, 2, 3, 1])");
    // The %s is left in place, so that the two files below come from the same text.
    gltf = ReplaceAll(gltf, R"("translation": [0, 0, 1])", R"("translation": [0, 0, 1], "scale": [3, 1, 1])");
    WriteContent("test/beside.gltf", ReplaceAll(gltf, "%s", "beside.bin"));
    WriteContent("test/beside.bin", SquareBytes());
    // A buffer without a uri means the binary chunk of the same file, so the whole entry is
    // removed.
    WriteContent("test/packed.glb", Packed(ReplaceAll(gltf, R"(, "uri": "%s")", ""), SquareBytes()));
    for (const char* name : {"test/beside", "test/packed"}) {
        SCOPED_TRACE(name);
        const Model& model = Model::Find(name);
        ASSERT_EQ(model.Parts.size(), 2u);
        const Model::Part &root = model.Parts[0], &square = model.Parts[1];
        ASSERT_TRUE(square.Shape);
        EXPECT_EQ(square.Shape->Vertices.size(), 4u);
        EXPECT_EQ(square.Scale, Vec3(3.f, 1.f, 1.f));
        // The matrix is stored column by column, so its last four numbers hold the position (1, 2,
        // 3), and z changes sign on loading.
        EXPECT_EQ(root.Position, Vec3(1.f, 2.f, -3.f));
        EXPECT_NEAR(glm::distance(root.Scale, Vec3(2.f)), 0.f, 1e-5f);
        // The matrix sends x to (0, 0, -2): length 2 is the scale and -z the direction, which
        // becomes Forward once z is negated.
        EXPECT_NEAR(glm::distance(root.Rotation * Right, Forward), 0.f, 1e-5f) << "a quarter about y, mirrored";

        SceneObject& shown = Model::Instantiate(name, Scenes::Root());
        // The instance's first child is the node Root, and that node's first child is Square.
        EXPECT_EQ(shown.Children()[0]->Children()[0]->LocalScale(), Vec3(3.f, 1.f, 1.f));
        // Removed so that the next round starts without the first model in the scene.
        Destroy(shown);
    }
}

TEST_F(MeshTest, AGltfModelReadsNoFileOutsideTheContentFolder) {
    // This uri climbs out of the content folder. It has to end in the same kind of error as a
    // damaged file, naming the model first and then the path that was refused.
    WriteContent("test/outside.gltf", ReplaceAll(SquareGltf, "%s", "../../../etc/hostname"));
    WriteContent("test/broken.gltf", "{\"asset\": ");
    for (const auto& [name, problem] :
         {std::pair("test/outside", "not found : ../../../etc/hostname"), std::pair("test/broken", "")}) {
        try {
            Model::Find(name);
            ADD_FAILURE() << name;
        } catch (const RecordError& error) {
            EXPECT_THAT(error.what(), HasSubstr(fmt::format("content/{}.gltf: ", name)));
            EXPECT_THAT(error.what(), HasSubstr(problem));
        }
    }
}

} // namespace
} // namespace Engine
