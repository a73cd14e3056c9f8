#pragma once
// A particle emitter drawn as sprites: it emits for `duration` seconds (again and again when looping) at
// `rateOverTime` particles a second, each living `startLifetime` seconds and moving at `startSpeed` in a
// random direction, its size and colour going from their start to their end values over its life.
// Particles live in world space and are kept in a fixed buffer, so a running system allocates nothing.
// Play, Pause, Stop and Clear act on the systems of the child objects too unless told otherwise.

#include "engine/core/Ref.hpp"
#include "engine/math/Color.hpp"
#include "engine/math/Vector3.hpp"
#include "engine/render/DrawBuffer.hpp"
#include "engine/render/Drawable.hpp"
#include "engine/render/Renderer.hpp"

#include <cstdint>
#include <vector>

namespace Engine {

class Sprite;

class ParticleSystem : public Renderer, public Drawable {
public:
    enum class StopBehavior { StopEmitting, StopEmittingAndClear };

    // Authored settings.
    float duration = 1;
    bool loop = false;
    bool playOnAwake = true;
    float startDelay = 0;
    float startLifetime = 1;
    float startSpeed = 1;
    float startSize = 0.2f;
    Color startColor = Color::white();
    float endSizeMultiplier = 1;     // size at the end of a particle's life, times startSize
    Color endColor = Color::white(); // multiplies startColor at the end of a particle's life
    float rateOverTime = 10;
    int burstCount = 0; // particles emitted at once when a cycle begins
    int maxParticles = 100;
    float shapeRadius = 0; // particles start within this circle around the emitter
    Vector3 acceleration;  // world units per second squared, e.g. gravity
    Ref<Sprite> sprite;    // none: plain squares

    void Play(bool withChildren = true);
    void Pause(bool withChildren = true);
    void Stop(bool withChildren = true, StopBehavior behavior = StopBehavior::StopEmitting);
    void Clear(bool withChildren = true);

    bool isPlaying() const { return state_ == State::Playing; }
    bool isPaused() const { return state_ == State::Paused; }
    bool isStopped() const { return state_ == State::Stopped; }
    bool isEmitting() const;
    // Emitting, or with particles still alive.
    bool IsAlive() const { return isEmitting() || particleCount() > 0; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    // Seconds into the current emission cycle.
    float time() const { return time_; }

    // Advances the simulation; the system does it itself every frame while enabled.
    void Simulate(float seconds);

    DrawOrder drawOrder() const override;
    int drawLayer() const override;
    void Draw(DrawBuffer& buffer) const override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    enum class State : std::uint8_t { Stopped, Playing, Paused };

    struct Particle {
        Vector3 position;
        Vector3 velocity;
        float age;
        float lifetime;
    };

    template <typename Action>
    void ForEachSystem(bool withChildren, Action action);
    void Emit(int count);
    // Moves the emission cycle on and emits what is due.
    void Advance(float seconds);
    void Reserve();

    std::vector<Particle> particles_;
    mutable std::vector<DrawVertex> vertices_;
    mutable std::vector<int> indices_;
    float time_ = 0;
    float emissionDebt_ = 0;
    State state_ = State::Stopped;
    bool emitting_ = false;
};

} // namespace Engine
