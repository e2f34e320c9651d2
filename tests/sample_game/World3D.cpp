/*
 * Builds a small 3D scene under one root: a board with a road, heroes, a tower and pickups in the
 * upper part of the screen, and a fishing lake in the lower part. BuildWorld3D adds the cameras
 * first and then the two places, which stand 100 units apart and are split by layer too, so
 * neither camera shows the other's place. Builder functions instantiate models and add components,
 * whose references are filled in right afterwards and read once the components run. Motion comes
 * from looping tweens, and a hit travels from the attack clip's event through one Hero to its
 * opponent.
 */
#include "sample_game/SampleGame.h"

#include "engine/animation/Animator.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/TriggerHandler.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Camera.h"
#include "engine/render/DirectionalLight.h"
#include "engine/render/LineStrip.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Shapes.h"
#include "engine/text/Label.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerHandlers.h"

#include <numbers>

namespace Sample {

namespace {

constexpr const char* Models = "sample/models/";
// The lake camera draws this layer alone and the board camera leaves it out, so a lake object
// without it is missing from the lake's view.
constexpr int LakeLayer = 8;
// The one layer that the tower's range reacts to, see AddRange.
constexpr int ItemLayer = 9;
// Far to the side of the board, whose land ends at x = 20.
constexpr Vec3 LakeOrigin{100.f, 0.f, 0.f};
/// The share of the screen's height below the board, where the lake is.
constexpr float LakeShare = 0.36f;

/// The cells of the road, from the enemy's end at the top of the board to the player's at the bottom.
constexpr std::array<Vec2i, 16> RoadCells{{{-2, 8},
                                           {-2, 7},
                                           {-2, 6},
                                           {-1, 6},
                                           {0, 6},
                                           {1, 6},
                                           {2, 6},
                                           {2, 5},
                                           {2, 4},
                                           {1, 4},
                                           {0, 4},
                                           {-1, 4},
                                           {-2, 4},
                                           {-2, 3},
                                           {-2, 2},
                                           {-2, 1}}};

// A cell's y becomes the world's z, so {-2, 8} stands at (-2, 0, 8). Cells are one unit wide and
// centred on whole numbers, which lets CellPointer get back to a cell by rounding.
Vec3 CellCenter(Vec2i cell) {
    return {float(cell.x), 0.f, float(cell.y)};
}

// Inactive children count too, so a part that is hidden at the moment is treated like the rest.
std::vector<MeshRenderer*> MeshesBelow(SceneObject& object) {
    return object.GetAllInChildren<MeshRenderer>(Search::IncludeInactive);
}

// Walks the tree as it is now. Children added later are not reached, so call it after the last one
// that needs the layer.
void SetLayerBelow(SceneObject& object, int layer) {
    object.SetLayer(layer);
    for (SceneObject* child : object.Children())
        SetLayerBelow(*child, layer);
}

/// Lets every mesh below flash white, as things do when hit.
void PrepareFlash(SceneObject& object) {
    for (MeshRenderer* mesh : MeshesBelow(object))
        if (mesh->OwnMaterial().HasProperty("_EmissionColor")) {
            // Done once at setup for the heroes and the gem, so that Flash has only a colour to
            // animate.
            mesh->OwnMaterial().SetFloat("_UseEmission", 1.f);
            mesh->OwnMaterial().EnableKeyword("_EMISSION");
        }
}

// Jumps the emission to the given colour and lets it run down to black, which adds no light. As
// From sets the start, a flash that comes during another begins at full strength again.
void Flash(SceneObject& object, Color from = Colors::White) {
    for (MeshRenderer* mesh : MeshesBelow(object))
        PropertyTo(
            *mesh, [](MeshRenderer& shown) { return shown.OwnMaterial().GetColor("_EmissionColor"); },
            [](MeshRenderer& shown, Color color) { shown.OwnMaterial().SetColor("_EmissionColor", color); },
            Colors::Black, 0.25f)
            .From(from);
}

/// A number that rises from a point and fades, turned to the camera that shows it.
void ShowNumber(SceneObject& root, Vec3 position, const std::string& text, Color color) {
    // Callers pass a world position, yet it becomes the place of a child of root. The two agree
    // while root has no offset of its own, and the board is added without one.
    SceneObject& holder = root.AddChild("Number", position);
    holder.SetRotation(Camera::Main()->Object().Rotation());
    // At a scale of 0.012 the 160 by 60 canvas measures about 1.9 by 0.7 world units.
    Canvas& canvas = Canvas::AddWorld(holder, "Canvas", {160.f, 60.f}, 10, 0.012f);
    Label& label = canvas.Object().AddRect("Text").Stretch().Add<Label>(text, 44.f);
    label.SetColor(color);
    // The fade waits 0.55 s and takes 0.35 s, so it ends together with the 0.9 s rise. Only then
    // is the holder destroyed, and the canvas and label below it go too.
    Sequence(holder)
        .Append(MoveYTo(holder, position.y + 0.9f, 0.9f))
        .Join(FadeTo(label, 0.f, 0.35f).Delay(0.55f))
        .OnComplete([&holder] { Destroy(holder); });
}

/// The hero's states: breathing, a swing of the sword that lands half way, and a fall.
std::vector<AnimationClip> HeroClips() {
    const Quat raised = Euler({-150.f, 0.f, 0.f}), struck = Euler({-30.f, 0.f, 0.f});
    // The track paths must match the parts of the hero model, and the state and event names those
    // that Hero uses. Idle ends in the pose it starts with, so its loop has no jump. Attack brings
    // the arm down at 0.3 s, the very time of its event. Dead names no next state, so the hero
    // lies there until Die fades back to Idle.
    return {
        AnimationClip("Idle", 1.2f, Wrap::Loop)
            .Track("body", Animated::Y, Curve::Smooth({{0.f, 0.f}, {0.6f, 0.05f}, {1.2f, 0.f}}, Wrap::Loop))
            .Turn("body/armLeft",
                  RotationCurve({{0.f, NoRotation}, {0.6f, Euler({0.f, 0.f, -12.f})}, {1.2f, NoRotation}})),
        AnimationClip("Attack", 0.55f)
            .Turn("body/armRight",
                  RotationCurve({{0.f, NoRotation}, {0.18f, raised}, {0.3f, struck}, {0.55f, NoRotation}}))
            .EventAt(0.3f, "Hit")
            .Then("Idle", 0.1f),
        AnimationClip("Dead", 0.4f).Turn("body", RotationCurve({{0.f, NoRotation}, {0.4f, Euler({80.f, 0.f, 0.f})}}))};
}

/// Attacks now and then; its hit lands on the other hero, which falls at every third and gets up again.
class Hero : public Component, public AnimationEventReceiver {
public:
    Ref<Animator> _animator;
    // Set by AddBoard once both heroes exist. The attack loop and the hit event use it without a
    // check.
    Ref<Hero> _opponent;
    bool _isEnemy = false;

    void TakeHit() {
        Flash(Object());
        // The number hangs on the parent, so that it takes on neither the hero's tilt nor its
        // scale. The colour tells who was hit, not who struck.
        ShowNumber(Object().Parent() ? *Object().Parent() : Object(), Object().Position() + Vec3(0.f, 2.1f, 0.f), "-25",
                   _isEnemy ? Color::Hex(0xffc531) : Color::Hex(0xf0524f));
        // The count is never reset, so the hero falls at hits 3, 6, 9 and so on.
        if (++_hits % 3 == 0)
            Die();
    }

private:
    void OnStart() override {
        // AddHero sets _isEnemy after adding the component, which is why it is read here and not
        // on construction. Both intervals are longer than the 0.55 s swing. The check is made each
        // time the loop comes round, so an attack due while either hero is down is skipped, not
        // postponed.
        _attackEvery = Sequence(this).Wait(_isEnemy ? 1.1f : 2.2f).Call([this] {
            if (!_isDown && !_opponent->_isDown)
                _animator->CrossFade("Attack", 0.05f);
        });
        _attackEvery.Forever();
    }

    // Comes 0.3 s into the Attack clip, so the hit follows the sword and not the start of the
    // swing.
    void OnAnimationEvent(const AnimationEvent& event) override {
        if (event.Name == "Hit")
            _opponent->TakeHit();
    }

    void Die() {
        // Holds back both heroes, since each attack loop looks at the opponent's flag as well as
        // its own.
        _isDown = true;
        _animator->Play("Dead");
        Sequence(this).Wait(1.6f).Call([this] {
            _animator->CrossFade("Idle", 0.3f);
            // Cleared as the fade to Idle begins, so the next attack may start before the hero
            // quite stands.
            _isDown = false;
        });
    }

    Tween _attackEvery;
    int _hits = 0;
    bool _isDown = false;
};

Hero& AddHero(SceneObject& board, Vec2i cell, bool isEnemy) {
    SceneObject& model =
        Model::Instantiate(std::string(Models) + (isEnemy ? "hero@enemy" : "hero@player"), board, CellCenter(cell));
    // Both face the camera, leant back a little so that it sees their faces from above.
    model.SetLocalRotation(Quat(glm::radians(Vec3(30.f, 0.f, 0.f))));
    model.SetLocalScale(1.5f);
    model.Add<BlobShadow>().Size = {1.f, 0.8f};
    Animator& animator = model.Add<Animator>();
    for (const AnimationClip& clip : HeroClips())
        animator.AddState(clip);
    Hero& hero = model.Add<Hero>();
    // _opponent stays unset here, and the caller has to link the two heroes.
    hero._animator = animator;
    hero._isEnemy = isEnemy;
    PrepareFlash(model);
    return hero;
}

/// Hops from cell to cell along the road, and starts again at its beginning.
class RoadItem : public Component {
public:
    // Seconds to wait before the first hop. The wait is part of the loop, so it comes again in
    // each round.
    float _delay = 0.f;

private:
    void OnStart() override {
        Sequence hops(this);
        hops = hops.Wait(_delay);
        // Starts at 1 because the crate already stands on cell 0. The 15 hops of 0.45 s make 6.75
        // s, so the third crate, with its wait of 2.4 s, needs 9.15 s for a round.
        for (std::size_t i = 1; i < RoadCells.size(); ++i)
            hops = hops.Append(LocalJumpTo(Object(), CellCenter(RoadCells[i]), 0.45f, 1, 0.32f).With(Ease::Linear));
        hops.Forever();
    }
};

void AddRoadItems(SceneObject& board) {
    for (int i = 0; i < 3; ++i) {
        SceneObject& crate = Model::Instantiate(std::string(Models) + "crate@enemy", board, CellCenter(RoadCells[0]));
        crate.Add<BlobShadow>().Size = {0.5f, 0.45f};
        crate.Add<RoadItem>()._delay = 1.2f * float(i);
        crate.Add<SphereCollider>(0.35f).Center = Up * 0.3f;
        // Without this layer the tower's range would not notice the crate.
        SetLayerBelow(crate, ItemLayer);
        if (i == 0) {
            TrailRenderer& trail = crate.AddChild("Trail", {0.f, 0.2f, 0.f}).Add<TrailRenderer>();
            trail.StartWidth = 0.22f;
            trail.EndWidth = 0.f;
            trail.Colors = {{0.f, Color::Hex(0xffffff, 0.f)}, {1.f, Color::Hex(0xfff2b0, 0.8f)}};
            trail.Seconds = 0.35f;
        }
    }
}

/// The land around the board, lower than its cells, to the edges of every window.
void AddSurroundings(SceneObject& board, std::string_view theme) {
    auto land = std::make_shared<Mesh>();
    // The box is 0.4 thick and centred at -0.62, so its top lies at -0.42. The trees and their
    // shadows below use that height, so change them together.
    Shapes::Box(*land, {}, {40.f, 0.4f, 40.f});
    land->Finish();
    board.AddChild("Land", {0.f, -0.62f, 6.f}).Add<MeshRenderer>(land, Color::Hex(0x56b04a));
    const std::array<Vec3, 8> places{Vec3(-5.f, -0.42f, 2.f),    Vec3(-4.6f, -0.42f, 6.5f), Vec3(5.f, -0.42f, 3.5f),
                                     Vec3(4.8f, -0.42f, 7.5f),   Vec3(-5.4f, -0.42f, 9.6f), Vec3(5.5f, -0.42f, 10.2f),
                                     Vec3(-4.4f, -0.42f, -0.8f), Vec3(4.5f, -0.42f, -0.5f)};
    for (std::size_t i = 0; i < places.size(); ++i) {
        SceneObject& tree = Model::Instantiate(fmt::format("{}tree@{}", Models, theme), board, places[i]);
        // Cycles through 1.3, 1.45 and 1.6, so that trees next to each other in the list differ in
        // size.
        tree.SetLocalScale(1.3f + 0.15f * float(i % 3));
        tree.Add<BlobShadow>().GroundHeight = -0.42f;
    }
}

void AddGround(SceneObject& board, std::string_view theme) {
    AddSurroundings(board, theme);
    // CellPointer accepts the same bounds, so a change of the board's size has to be made in both
    // places.
    for (int z = 0; z <= 9; ++z)
        for (int x = -3; x <= 3; ++x) {
            const bool isRoad = std::ranges::count(RoadCells, Vec2i(x, z)) > 0;
            // Road goes before the checker pattern. An odd negative sum leaves -1, which still
            // counts as true: (-3, 0) gets the shade and (-2, 0) the plain tile.
            const std::string variant = isRoad ? "@road" : (x + z) % 2 ? "@shade" : "";
            Model::Instantiate(fmt::format("{}tile@{}{}", Models, theme, variant), board, {float(x), 0.f, float(z)});
        }
    // None of these cells is on the road or taken by a hero, the tower, the spring or the gem.
    for (const Vec3 place : {Vec3(3.f, 0.f, 8.f), Vec3(-3.f, 0.f, 0.f), Vec3(3.f, 0.f, 1.f), Vec3(0.f, 0.f, 8.f)}) {
        SceneObject& tree = Model::Instantiate(fmt::format("{}tree@{}", Models, theme), board, place);
        tree.SetLocalScale(1.2f);
        tree.Add<BlobShadow>().Size = {0.9f, 0.75f};
    }
}

/// Counts the road items that pass through a tower's range, on a sign above it.
class RangeCounter : public Component, public TriggerHandler {
public:
    Ref<Transform> _sign;
    Ref<Label> _count;

private:
    // Once is enough, since nothing here turns the cameras after they are set up.
    void OnStart() override { _sign->SetRotation(Camera::Main()->Object().Rotation()); }
    // Counts entries, not crates: one that leaves the range and returns, or comes round again,
    // counts anew.
    void OnTriggerEnter(ColliderBase&) override {
        _count->SetText(fmt::format("{} passed", ++_passed));
        Flash(Object());
    }

    int _passed = 0;
};

void AddRange(SceneObject& tower) {
    CapsuleCollider& range = tower.Add<CapsuleCollider>(1.7f, 4.f, 1);
    // As a trigger the range reports crates without pushing them aside, and the contact layers
    // keep everything but road items out of the count.
    range.IsTrigger = true;
    range.ContactLayers = {ItemLayer};
    SceneObject& sign = tower.AddChild("Sign", {0.f, 2.9f, 0.f});
    Canvas& canvas = Canvas::AddWorld(sign, "Canvas", {220.f, 60.f}, 10, 0.012f);
    Label& count = canvas.Object().AddRect("Count").Stretch().Add<Label>("0 passed", 40.f);
    count.SetColor(Colors::White);
    RangeCounter& counter = tower.Add<RangeCounter>();
    counter._sign = sign;
    counter._count = count;
}

void AddTower(SceneObject& board) {
    SceneObject& tower = Model::Instantiate(std::string(Models) + "tower@player@level3", board, {0.f, 0.f, 5.f});
    tower.Add<BlobShadow>().Size = {1.2f, 1.f};
    AddRange(tower);
    // The model has to contain this path and the muzzle's, as the results are used at once. The
    // muzzle lies below the head, so the source of the sparks circles with it, while world space
    // leaves sparks already in the air where they are.
    SceneObject& head = *tower.Find("base/head");
    RotateBy(head, {0.f, 360.f, 0.f}, 4.f).With(Ease::Linear).Forever();
    SceneObject& sparks = tower.Find("base/head/muzzle")->Object();
    sparks.Add<ParticleSystem>(ParticleSettings{.sprite = Sprite::SoftDot(),
                                                .rate = 10.f,
                                                .loop = true,
                                                .radius = 0.2f,
                                                .lifetime = {0.5f, 0.9f},
                                                .speed = {0.5f, 1.2f},
                                                .size = {0.12f, 0.22f},
                                                .gravity = -0.6f,
                                                .colors = {Color::Hex(0xffc531), Color::Hex(0xfff2b0)},
                                                .additive = true,
                                                .worldSpace = true,
                                                .billboard = true});
}

void AddSpring(SceneObject& board) {
    SceneObject& spring = Model::Instantiate(std::string(Models) + "spring", board, {1.f, 0.f, 2.f});
    spring.Add<BlobShadow>().Size = {0.8f, 0.7f};
    SceneObject& coil = *spring.Find("base/coil");
    // Only the coil is scaled, so the rest of the spring keeps its shape. A round takes 0.3 + 0.12
    // + 0.5 + 0.8 = 1.72 s and ends at scale 1, from which the next one starts.
    Sequence(spring)
        .Append(ScaleTo(coil, Vec3(1.f, 0.45f, 1.f), 0.3f).With(Ease::InQuad))
        .Append(ScaleTo(coil, Vec3(1.f, 1.35f, 1.f), 0.12f).With(Ease::OutQuad))
        .Append(ScaleTo(coil, Vec3(1.f), 0.5f).With(Ease::OutElastic))
        .Wait(0.8f)
        .Forever();
}

/// Taken by a tap: it gives a number, vanishes and comes back a little later.
class PowerUp : public Component, public PressHandler {
    void OnPointerDown(const PointerEvent& event) override {
        if (event.Button != Input::PointerButton::Left || _isTaken)
            return;
        // Set before the animation starts, so further taps give nothing until the gem is back, 0.2
        // + 1.5 + 0.3 = 2 s later.
        _isTaken = true;
        Log::Info("power-up taken");
        // Hung on the parent, because the gem itself shrinks to nothing and would take the number
        // with it. The gem therefore needs a parent.
        ShowNumber(*Object().Parent(), Object().Position() + Up * 1.2f, "+5", Color::Hex(0xffc531));
        // The gem grows back to 1.4, the scale that AddPowerUp gives it, so the two values belong
        // together.
        _take = Sequence(this)
                    .Append(ScaleTo(Object(), 0.f, 0.2f).With(Ease::InBack))
                    .Wait(1.5f)
                    .Append(ScaleTo(Object(), 1.4f, 0.3f).With(Ease::OutBack))
                    .Call([this] { _isTaken = false; });
    }

    Tween _take;
    bool _isTaken = false;
};

/// Falls from the sky, lands with a flash, spins a while and goes up again. A tap takes it.
void AddPowerUp(SceneObject& board) {
    SceneObject& gem = Model::Instantiate(std::string(Models) + "gem", board, {0.f, 6.f, 3.f});
    gem.SetLocalScale(1.4f);
    gem.Add<BlobShadow>().Size = {0.8f, 0.7f};
    // Gives a tap a shape to hit, so that PowerUp hears of it.
    gem.Add<SphereCollider>(0.4f);
    gem.Add<PowerUp>();
    PrepareFlash(gem);
    RotateBy(gem, {0.f, 360.f, 0.f}, 2.f).With(Ease::Linear).Forever();
    const Ref<SceneObject> held = gem;
    // This loop moves only the height, the spin only the rotation and PowerUp only the scale, so
    // all three run side by side, and a taken gem goes on falling and rising unseen. It ends at 6,
    // the height it starts from, after 3.9 s.
    Sequence(gem)
        .Append(LocalMoveYTo(gem, 0.7f, 0.9f).With(Ease::OutBounce))
        .Call([held] { Flash(*held, Color::Hex(0xdff2ff)); })
        .Wait(1.8f)
        .Append(LocalMoveYTo(gem, 6.f, 0.6f).With(Ease::InQuad))
        .Wait(0.6f)
        .Forever();
}

SceneObject& AddBoard(SceneObject& root) {
    SceneObject& board = root.AddChild("Board");
    AddGround(board, "meadow");
    AddTower(board);
    AddSpring(board);
    AddPowerUp(board);
    AddRoadItems(board);
    Hero& enemy = AddHero(board, {-1, 8}, true);
    Hero& player = AddHero(board, {-1, 1}, false);
    // Each hero needs the other, so the links can be made only now. They must stand before the
    // first attack, 1.1 s after the start.
    enemy._opponent = player;
    player._opponent = enemy;
    return board;
}

/// Swims one way, turns by 90° to face the player and on to the other way.
class Fish : public Component {
    void OnStart() override {
        const Vec3 start = Object().LocalPosition();
        // The half turn goes in two quarters by way of ahead, because a single turn of 180° has no
        // shorter side and could show the fish's back. A round takes 2 × 1.6 + 4 × 0.25 = 4.2 s.
        const Quat left = Quat(glm::radians(Vec3(0.f, 180.f, 0.f))), ahead = Quat(glm::radians(Vec3(0.f, 90.f, 0.f)));
        Sequence(this)
            .Append(LocalMoveXTo(Object(), start.x + 2.2f, 1.6f).With(Ease::InOutSine))
            .Append(LocalRotateTo(Object(), ahead, 0.25f))
            .Append(LocalRotateTo(Object(), left, 0.25f))
            .Append(LocalMoveXTo(Object(), start.x, 1.6f).With(Ease::InOutSine))
            .Append(LocalRotateTo(Object(), ahead, 0.25f))
            .Append(LocalRotateTo(Object(), Quat(1.f, 0.f, 0.f, 0.f), 0.25f))
            .Forever();
    }
};

/// The line from the rod's tip to the hook, sagging a little between them.
class Rope : public Component {
public:
    static constexpr int PointCount = 50;

    Ref<Transform> _rodTip, _hook;
    Ref<LineStrip> _line;

private:
    // Runs late in the frame so that the line follows where the rod and hook have moved to, not
    // where they were.
    void OnLateFrame() override {
        const Vec3 from = _rodTip->Position(), to = _hook->Position();
        _line->Points.resize(PointCount);
        for (int i = 0; i < PointCount; ++i) {
            // Dividing by 49 and not 50 makes the last share exactly 1. The sine is zero at both
            // ends, so the line meets tip and hook, and near the middle it is off by about 0.14 to
            // the side and 0.07 down.
            const float share = float(i) / float(PointCount - 1);
            const float sag = 0.35f * std::sin(share * std::numbers::pi_v<float>);
            _line->Points[std::size_t(i)] = Lerp(from, to, share) + Vec3(sag * 0.4f, -sag * 0.2f, 0.f);
        }
    }
};

void AddLake(SceneObject& root) {
    SceneObject& lake = root.AddChild("Lake", LakeOrigin);
    Model::Instantiate(std::string(Models) + "shore", lake);
    SceneObject& viking = Model::Instantiate(std::string(Models) + "viking", lake, {-2.4f, 0.07f, 0.f});
    viking.SetLocalRotation(Quat(glm::radians(Vec3(0.f, -25.f, 0.f))));
    viking.Add<BlobShadow>().GroundHeight = 0.07f;

    SceneObject& hook = Model::Instantiate(std::string(Models) + "hook", lake, {0.9f, -1.8f, 0.f});
    LocalMoveYTo(hook, -2.6f, 1.4f).Forever(Loop::BackAndForth).With(Ease::InOutSine);

    Rope& rope = lake.Add<Rope>();
    rope._rodTip = viking.Find("body/rod/rodTip");
    rope._hook = hook;
    LineStrip& line = lake.AddChild("Line").Add<LineStrip>();
    line.StartWidth = 0.05f;
    line.EndWidth = 0.025f;
    line.Colors = {{0.f, Color::Hex(0x6b4a2b)}, {1.f, Color::Hex(0xf3ddb0)}};
    rope._line = line;

    // Each place is the end of the path with the lower x, from which Fish swims 2.2 units and
    // back.
    for (const auto& [place, scale] :
         {std::pair(Vec3(0.2f, -2.6f, 0.2f), 1.f), std::pair(Vec3(1.6f, -3.5f, 0.3f), 0.7f)}) {
        SceneObject& fish = Model::Instantiate(std::string(Models) + "fish", lake, place);
        fish.SetLocalScale(scale);
        fish.Add<Fish>();
    }
    SceneObject& water = lake.AddChild("Water", {3.f, -2.35f, 0.4f});
    auto surface = std::make_shared<Mesh>();
    // Within the lake the water spans y from -4.45 to -0.25 and z from -0.5 to 1.3, so the fish
    // and the hook are inside it and show through its 0.45 alpha.
    Shapes::Box(*surface, {}, {22.f, 4.2f, 1.8f});
    surface->Finish();
    water.Add<MeshRenderer>(surface, Color::Hex(0x55b6ff, 0.45f));
    // Comes last so that it reaches everything added above, the line and the water included.
    SetLayerBelow(lake, LakeLayer);
}

/// Marks the cell of the board under a press, through whichever camera shows the point.
class CellPointer : public Component {
public:
    Ref<Camera> _board;
    Ref<Transform> _marker;

private:
    void OnStart() override { Log::Info("world in 3D"); }

    void OnFrame() override {
        if (!Input::PointerWentDown())
            return;
        const Camera* camera = Camera::AtScreenPoint(Input::PointerPosition());
        // The two viewports fill the screen between them, so a point that is not the board
        // camera's belongs to the lake.
        if (camera != _board.Get()) {
            Log::Info("pointed at the lake");
            return;
        }
        const Ray ray = camera->ScreenToRay(Input::PointerPosition());
        // A level or rising ray never meets the ground ahead, and a level one would divide by zero
        // below.
        if (ray.Direction.y >= 0.f)
            return;
        // The ground is the plane y = 0. From a height of 12.2 with a direction of y = -0.9 the
        // ray meets it after about 13.6 units.
        const Vec3 ground = ray.PointAt(-ray.Origin.y / ray.Direction.y);
        // Undoes CellCenter: a hit at x = 1.4, z = 5.6 gives cell {1, 6}.
        const Vec2i cell(RoundToInt(ground.x), RoundToInt(ground.z));
        if (cell.x < -3 || cell.x > 3 || cell.y < 0 || cell.y > 9)
            return;
        // Raised by 0.02 above the cell's own height. A press outside the cells returns earlier
        // and leaves the marker where it was.
        _marker->SetPosition(CellCenter(cell) + Vec3(0.f, 0.02f, 0.f));
        _marker->Object().SetActive(true);
        Log::Info("pointed at cell {},{}", cell.x, cell.y);
    }
};

void AddCellPointer(SceneObject& root, Camera& board) {
    CellPointer& pointer = root.AddChild("CellPointer").Add<CellPointer>();
    pointer._board = board;
    auto ring = std::make_shared<Mesh>();
    Shapes::RoundedBox(*ring, {}, {0.9f, 0.06f, 0.9f}, 0.1f, 2);
    ring->Finish();
    SceneObject& marker = root.AddChild("Marker");
    marker.Add<MeshRenderer>(ring, Color::Hex(0xffc531, 0.6f));
    // Hidden until the first press on a cell, when CellPointer switches it on.
    marker.SetActive(false);
    pointer._marker = marker;
}

void AddCameras(SceneObject& root) {
    Camera& board = root.AddChild("BoardCamera", {0.f, 12.2f, -1.2f}).Add<Camera>();
    // Looks down at 66° from a height of 12.2, so the middle of the view meets the ground about
    // 5.4 units ahead, near z = 4.2 and thus close to the board's centre.
    board.Object().SetRotation(Quat(glm::radians(Vec3(66.f, 0.f, 0.f))));
    board.IsOrthographic = false;
    board.FieldOfView = 42.f;
    board.Background = Color::Hex(0x39507a);
    board.Viewport = {{0.f, LakeShare}, {1.f, 1.f}};
    board.CullingMask.Set(LakeLayer, false);

    Camera& lake = root.AddChild("LakeCamera", LakeOrigin + Vec3(0.3f, -0.4f, -11.f)).Add<Camera>();
    lake.Object().SetRotation(Quat(glm::radians(Vec3(3.f, 0.f, 0.f))));
    lake.IsOrthographic = false;
    lake.FieldOfView = 34.f;
    lake.Background = Color::Hex(0xa8dcff);
    // Ends at the share where the board's viewport begins, so the two meet without a gap or an
    // overlap.
    lake.Viewport = {{0.f, 0.f}, {1.f, LakeShare}};
    lake.CullingMask = LayerSet{LakeLayer};
    lake.Depth = 1;

    AddCellPointer(root, board);

    SceneObject& sun = root.AddChild("Sun");
    sun.SetRotation(Quat(glm::radians(Vec3(55.f, -35.f, 0.f))));
    sun.Add<DirectionalLight>().Ambient = Color::Hex(0x8a90b8);
    // The fog belongs to no object, so it does not go away with root. The ground in the middle of
    // the board's view is about 13.4 units away, still in front of the fog's start.
    Fog::Tint = Color::Hex(0x7d9cc0);
    Fog::Start = 15.f;
    Fog::End = 45.f;
}

} // namespace

// The cameras come first so that the main camera is there when signs and numbers turn towards it.
void BuildWorld3D(SceneObject& root) {
    AddCameras(root);
    AddBoard(root);
    AddLake(root);
}

} // namespace Sample
