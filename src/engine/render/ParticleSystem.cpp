/*
 * Moves particles in flight each late frame and drops the expired ones, then lets the emitter add
 * new ones; painting reads what they leave. `Restart` sets the clock and flags that `RunEmitter`
 * works through. It and `Emit` wake the late tick, which pauses itself once there is nothing to
 * do. A particle keeps its place and speed in the units of its object and becomes a world matrix
 * only when painted.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/Random.h"
#include "engine/render/Painter.h"

namespace Engine {
namespace {

float Draw(Between range) {
    return Random::Cosmetic().Range(range.Min, range.Max);
}

Vec2 Heading(float degrees) {
    return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

/// Visits the systems on the object and on its descendants that are shown.
template <class Visitor>
void ForEachSystem(const SceneObject& object, const Visitor& visit) {
    for (const auto& component : object.Components())
        if (auto* system = dynamic_cast<ParticleSystem*>(component.get()))
            visit(*system);
    // Only descendants are tested for being shown; the object that the walk starts from is visited
    // in any case.
    for (const SceneObject* child : object.Children())
        if (child->IsActiveSelf())
            ForEachSystem(*child, visit);
}

} // namespace

ParticleSystem::ParticleSystem(ParticleSettings settings) : Settings(std::move(settings)) {
    // The order and the blending are taken from the settings here alone, so changing those two
    // fields later has no effect, unlike the fields read on each frame.
    SortingOrder = Settings.sortingOrder;
    if (Settings.additive)
        SetMaterial(Material::Additive());
}

void ParticleSystem::Play() {
    ForEachSystem(Object(), [](ParticleSystem& system) { system.Restart(); });
}

void ParticleSystem::Stop() {
    ForEachSystem(Object(), [](ParticleSystem& system) { system._isEmitting = false; });
}

void ParticleSystem::Clear() {
    ForEachSystem(Object(), [](ParticleSystem& system) { system._particles.clear(); });
}

void ParticleSystem::Emit(int count) {
    ResumeTicks(LateTick);
    // What goes beyond `maxParticles` is dropped, not made up for later. Emitting by hand does not
    // set `_hasPlayed`, so it cannot by itself bring about the removal of the object.
    for (int i = 0; i < count && ParticleCount() < Settings.maxParticles; ++i)
        _particles.push_back(NewParticle());
}

bool ParticleSystem::IsPlaying() const {
    // Mostly this one is, and the walk need not read the others.
    if (IsPlayingItself())
        return true;
    bool isPlaying = false;
    ForEachSystem(Object(), [&](ParticleSystem& system) { isPlaying |= system.IsPlayingItself(); });
    return isPlaying;
}

DrawStage ParticleSystem::Stage() const {
    for (const SceneObject* object = &Object(); object; object = object->Parent())
        if (object->AsRect())
            return DrawStage::InCanvas;
    return DrawStage::World;
}

void ParticleSystem::OnEnable() {
    Drawable::OnEnable();
    if (Settings.playOnWake)
        Play();
}

void ParticleSystem::OnDisable() {
    Drawable::OnDisable();
    _isEmitting = false;
    _particles.clear();
}

void ParticleSystem::OnLateFrame() {
    const float seconds = Settings.realTime ? Time::RealDelta() : Time::Delta();
    if (seconds <= 0.f)
        return;
    // Moving comes first, so that a new particle is not aged by the frame in which it is born.
    Move(seconds);
    if (_isEmitting)
        RunEmitter(seconds);
    // Without `_hasPlayed`, a system that still waits for its first `Play` would look finished and
    // be destroyed.
    if (Settings.removeWhenDone && _hasPlayed && !IsPlaying())
        Destroy(Object());
    // One that waits to play has nothing to do until then. One to be removed watches the systems below it as well.
    else if (!Settings.removeWhenDone && !_isEmitting && _particles.empty())
        PauseTicks(LateTick);
}

void ParticleSystem::Restart() {
    // The clock starts below zero, and `RunEmitter` emits nothing until it reaches zero: a delay
    // of 0.5 starts it at -0.5.
    _time = -Settings.delay;
    _owed = 0.f;
    _isEmitting = _isBurstDue = _hasPlayed = true;
    ResumeTicks(LateTick);
}

void ParticleSystem::RunEmitter(float seconds) {
    _time += seconds;
    if (_time < 0.f)
        return;
    if (std::exchange(_isBurstDue, false))
        Emit(Settings.burst);
    // Fractions of a particle are carried over, so the rate holds at any frame length. At a rate
    // of 10 and frames of 0.25 s, 2.5 are owed: 2 are emitted and 0.5 is kept, and the next frame
    // emits 3.
    _owed += Settings.rate * seconds;
    Emit(int(_owed));
    _owed = glm::fract(_owed);

    if (!Settings.loop) {
        // With a rate of 0 there is nothing left to do after the burst, so emitting ends at once
        // and does not wait for `duration`.
        _isEmitting = Settings.rate > 0.f && _time < Settings.duration;
    } else if (_time >= Settings.duration) {
        // The overshoot is kept so that cycles do not drift: 1.02 in a cycle of 1 goes on from
        // 0.02. The delay is not repeated, and the next burst leaves on the next frame.
        _time -= Settings.duration;
        _isBurstDue = true;
    }
}

ParticleSystem::Particle ParticleSystem::NewParticle() const {
    RandomGenerator& random = Random::Cosmetic();
    // Half the spread lies to either side: direction 90 with spread 60 gives headings from 60 to
    // 120.
    const Vec2 heading = Heading(Settings.direction + Settings.spread * Draw({-0.5f, 0.5f}));
    const Vec2 inBox = Settings.box * Vec2{Draw({-0.5f, 0.5f}), Draw({-0.5f, 0.5f})};
    const std::vector<Color>& colors = Settings.colors;
    // The square root spreads births evenly over the area of the disc; without it they would crowd
    // at the centre. The lower limit on the lifetime keeps `Paint` from dividing by zero.
    return {.Birthplace = Object().Position(),
            .Offset = inBox + heading * (Settings.radius * std::sqrt(random.Value())),
            .Velocity = heading * Draw(Settings.speed),
            .Age = 0.f,
            .Lifetime = std::max(Draw(Settings.lifetime), 0.001f),
            .Size = Draw(Settings.size),
            .Angle = Draw(Settings.angle),
            .Spin = Draw(Settings.spin),
            .Tint = colors.empty() ? Colors::White : colors[std::size_t(random.Range(0, int(colors.size())))]};
}

void ParticleSystem::Move(float seconds) {
    if (_particles.empty())
        return;
    const Vec2 down = glm::inverse(Object().Rotation()) * -Up;
    // Gravity is turned into the object's own axes, where velocities are kept. The sign of the
    // scale makes particles fall down under a mirrored object too.
    const Vec2 pull = down * glm::sign(Vec2(Object().WorldScale())) * (Settings.gravity * seconds);
    // An exponential makes drag independent of the frame rate: two steps of half the length keep
    // the same share of speed as one whole step.
    const float keptSpeed = std::exp(-Settings.drag * seconds);
    for (Particle& particle : _particles) {
        particle.Velocity = particle.Velocity * keptSpeed + pull;
        particle.Offset += particle.Velocity * seconds;
        particle.Angle += particle.Spin * seconds;
        particle.Age += seconds;
    }
    // This leaves only ages below the lifetime, so `life` in `Paint` stays below 1.
    std::erase_if(_particles, [](const Particle& particle) { return particle.Age >= particle.Lifetime; });
}

void ParticleSystem::Paint(Painter& painter) {
    if (!Settings.sprite)
        return;
    for (const Particle& particle : _particles) {
        const float life = particle.Age / particle.Lifetime;
        const float width = particle.Size * (Settings.sizeOverLife ? Settings.sizeOverLife->Evaluate(life) : 1.f);
        // The height follows the sprite's proportions: a 64 by 32 sprite at width 2 becomes 2 by
        // 1. The rectangle is then laid so that the pivot falls on the particle's place.
        const Vec2 size = Settings.sprite.Size() * (width / Settings.sprite.Size().x), pivot = Settings.sprite.Pivot();
        painter.SetTransform(Settings.billboard ? FacingCamera(MatrixOf(particle), painter) : MatrixOf(particle));
        painter.DrawSprite(Settings.sprite, {-pivot * size, (1.f - pivot) * size}, BrushOf(particle, life));
    }
}

Mat4 ParticleSystem::MatrixOf(const Particle& particle) const {
    Mat4 space = Object().WorldMatrix();
    // Only the place is frozen at birth. The turn and scale are still the object's present ones,
    // so these particles do turn and grow with it.
    if (Settings.worldSpace)
        space[3] = {particle.Birthplace, 1.f};
    const float flight = Settings.faceVelocity ? std::atan2(particle.Velocity.y, particle.Velocity.x) : 0.f;
    const Vec2 right = Heading(particle.Angle + glm::degrees(flight));
    // The columns are the sprite's right, the same turned a quarter anticlockwise, the depth axis
    // and the offset.
    return space * Mat4({right, 0.f, 0.f}, {-right.y, right.x, 0.f, 0.f}, {Forward, 0.f}, {particle.Offset, 0.f, 1.f});
}

Mat4 ParticleSystem::FacingCamera(const Mat4& placed, const Painter& painter) const {
    // The particle keeps its place, size and spin in its own plane, which is turned to the screen.
    const float width = glm::length(Vec3(placed[0]));
    const float spin = std::atan2(placed[0][1], placed[0][0]);
    return glm::translate(Mat4(1.f), Vec3(placed[3])) * glm::mat4_cast(painter.EyeRotation()) *
           glm::rotate(Mat4(1.f), spin, Forward) * glm::scale(Mat4(1.f), Vec3(width));
}

Brush ParticleSystem::BrushOf(const Particle& particle, float life) const {
    Brush brush = GetBrush();
    brush.Tint = brush.Tint * particle.Tint;
    if (Settings.colorOverLife)
        brush.Tint = brush.Tint * Settings.colorOverLife->Evaluate(life);
    // With a `fadeOut` of 0.3, a particle at life 0.85 has half its alpha left. The test also
    // avoids dividing by zero.
    if (Settings.fadeOut > 0.f)
        brush.Tint.A *= Clamp01((1.f - life) / Settings.fadeOut);
    return brush;
}

} // namespace Engine
