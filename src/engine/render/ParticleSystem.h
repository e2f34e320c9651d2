#pragma once

#include "engine/render/ParticleSettings.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Clone.h"

namespace Engine {

/// Emits and moves small sprites, in the world or, on or below a UI element, in its canvas. Playing, stopping and
/// clearing reach the systems on its descendants too.
///
///     object.Add<ParticleSystem>(ParticleSettings{.burst = 12, .speed = {4, 9}, .removeWhenDone = true});
class ParticleSystem : public Cloneable<ParticleSystem, Renderer> {
public:
    ParticleSettings Settings;

    explicit ParticleSystem(ParticleSettings settings = {});

    /// Begins again from time 0; particles in flight fly on.
    void Play();
    /// Emits no more; particles in flight fly on.
    void Stop();
    void Clear();
    /// From this system alone, at once.
    void Emit(int count);

    /// Whether this system or one below it still emits or has particles.
    bool IsPlaying() const;
    int ParticleCount() const { return int(_particles.size()); }

    DrawStage Stage() const override;
    void Paint(Painter& painter) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;

private:
    /// This system alone, without those beneath it.
    bool IsPlayingItself() const { return _isEmitting || !_particles.empty(); }

    /// Its lengths are in the system's own units, whatever the space.
    struct Particle {
        /// In world space, where the system stood when it emitted the particle.
        Vec3 Birthplace;
        Vec2 Offset;
        Vec2 Velocity;
        float Age, Lifetime, Size, Angle, Spin;
        Color Tint;
    };

    void Restart();
    void RunEmitter(float seconds);
    Particle NewParticle() const;
    void Move(float seconds);
    Mat4 MatrixOf(const Particle& particle) const;
    Mat4 FacingCamera(const Mat4& placed, const Painter& painter) const;
    Brush BrushOf(const Particle& particle, float life) const;

    std::vector<Particle> _particles;
    float _time = 0.f;
    float _owed = 0.f;
    bool _isEmitting = false;
    bool _isBurstDue = false;
    bool _hasPlayed = false;
};

} // namespace Engine
