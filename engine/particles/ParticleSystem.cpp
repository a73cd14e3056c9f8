/*
 * Plays a particle effect on the CPU: Update passes the frame time to Simulate, which ages and
 * moves the live particles, drops the dead and lets Advance emit new ones; Draw turns what is left
 * into textured quads. state_ and emitting_ are separate because emission can be over while the
 * last particles live on; the state turns to Stopped once they are gone. Play, Pause, Stop and
 * Clear act on this system alone or on those in the object's whole subtree.
 */
#include "engine/particles/ParticleSystem.hpp"

#include "engine/core/Random.hpp"
#include "engine/data/Reflect.hpp"
#include "engine/math/Mathf.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/runtime/Time.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace Engine {
namespace {

constexpr std::array<int, 6> kQuad{0, 1, 2, 0, 2, 3};

// Visits parents before children, and every system on an object that has several. No enabled or
// active flag is tested.
void VisitTree(GameObject& object, const auto& visit) {
    for (std::size_t index = 0; index < object.components().size(); ++index) {
        if (auto* system = dynamic_cast<ParticleSystem*>(object.components()[index].get())) {
            visit(*system);
        }
    }
    for (std::size_t index = 0; index < object.children().size(); ++index) {
        VisitTree(*object.children()[index], visit);
    }
}

} // namespace

template <typename Action>
void ParticleSystem::ForEachSystem(bool withChildren, Action action) {
    if (withChildren) {
        VisitTree(*gameObject(), action);
    } else {
        action(*this);
    }
}

void ParticleSystem::Play(bool withChildren) {
    ForEachSystem(withChildren, [](ParticleSystem& system) {
        // Only a stopped system starts afresh; a paused one resumes with its clock and emission
        // debt.
        if (system.state_ == State::Stopped) {
            system.time_ = 0;
            system.emissionDebt_ = 0;
            system.emitting_ = true;
            system.Reserve();
            // With a delay, Advance makes the first burst in the step that crosses it.
            if (system.startDelay <= 0) {
                system.Emit(system.burstCount);
            }
        }
        system.state_ = State::Playing;
    });
}

void ParticleSystem::Pause(bool withChildren) {
    ForEachSystem(withChildren, [](ParticleSystem& system) {
        if (system.state_ == State::Playing) {
            system.state_ = State::Paused;
        }
    });
}

void ParticleSystem::Stop(bool withChildren, StopBehavior behavior) {
    ForEachSystem(withChildren, [behavior](ParticleSystem& system) {
        system.emitting_ = false;
        // Unless cleared, live particles go on ageing, since Simulate holds them still only while
        // paused.
        system.state_ = State::Stopped;
        if (behavior == StopBehavior::StopEmittingAndClear) {
            system.particles_.clear();
        }
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForEachSystem(withChildren, [](ParticleSystem& system) { system.particles_.clear(); });
}

bool ParticleSystem::isEmitting() const {
    return emitting_ && state_ != State::Stopped;
}

void ParticleSystem::Reserve() {
    // A negative limit counts as 0; cast directly, it would become a huge size.
    const auto capacity = static_cast<std::size_t>(std::max(maxParticles, 0));
    particles_.reserve(capacity);
    vertices_.reserve(capacity * 4);
    indices_.reserve(capacity * 6);
}

void ParticleSystem::Emit(int count) {
    const Vector3 origin = transform()->position();
    for (int made = 0; made < count && particleCount() < maxParticles; ++made) {
        const float angle = Random::Range(0.0f, 2 * Mathf::PI);
        const Vector3 direction{std::cos(angle), std::sin(angle), 0};
        // The square root spreads points evenly over the disc: a random value of 0.25 gives half
        // the radius, and the disc within half the radius holds a quarter of the area.
        const float distance = shapeRadius * std::sqrt(Random::value());
        particles_.push_back({origin + direction * distance, direction * startSpeed, 0, startLifetime});
    }
}

void ParticleSystem::Simulate(float seconds) {
    if (state_ == State::Paused || seconds <= 0) {
        return;
    }
    for (Particle& particle : particles_) {
        particle.age += seconds;
        // Velocity comes first, so the new speed already counts in this step: from rest, an
        // acceleration of -10 over 0.1 s gives velocity -1 and a shift of -0.1.
        particle.velocity = particle.velocity + acceleration * seconds;
        particle.position = particle.position + particle.velocity * seconds;
    }
    // Dead particles go before emission, which frees their places under maxParticles. New ones
    // start at age 0 and first move in the next step.
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (isEmitting()) {
        Advance(seconds);
    }
    if (!emitting_ && particles_.empty()) {
        state_ = State::Stopped;
    }
}

void ParticleSystem::Advance(float seconds) {
    const float before = time_;
    time_ += seconds;
    if (time_ < startDelay) {
        return;
    }
    if (before < startDelay && startDelay > 0) {
        Emit(burstCount);
    }
    // Carries fractions between steps: at 10 per second, steps of 0.016 s add 0.16 each, so the
    // seventh reaches 1.12, emits one and keeps 0.12. Particles refused by the cap are not owed
    // later.
    emissionDebt_ += rateOverTime * seconds;
    const int due = static_cast<int>(emissionDebt_);
    emissionDebt_ -= static_cast<float>(due);
    Emit(due);
    if (time_ >= startDelay + duration) {
        if (loop) {
            // Goes back by one duration, not to 0, which keeps the overshoot and does not repeat
            // the delay: with delay 1 and duration 5, 6.02 becomes 1.02.
            time_ -= duration;
            Emit(burstCount);
        } else {
            emitting_ = false;
        }
    }
}

void ParticleSystem::Awake() {
    Reserve();
}

void ParticleSystem::OnEnable() {
    Register();
    if (playOnAwake) {
        Play(false);
    }
}

void ParticleSystem::OnDisable() {
    Unregister();
}

void ParticleSystem::Update() {
    Simulate(Time::deltaTime());
}

DrawOrder ParticleSystem::drawOrder() const {
    return {SortingKey(), transform()->position()};
}

int ParticleSystem::drawLayer() const {
    return gameObject()->layer;
}

void ParticleSystem::Draw(DrawBuffer& buffer) const {
    if (particles_.empty()) {
        return;
    }
    const Sprite* picture = sprite.get();
    const Texture* texture = picture != nullptr ? picture->texture() : nullptr;
    Vector2 uvMin{0, 0};
    Vector2 uvMax{1, 1};
    if (texture != nullptr) {
        const Rect area = picture->textureRect();
        // Turns pixels into fractions of the texture: 64 to 128 in a width of 256 gives 0.25 to
        // 0.5.
        uvMin = {area.xMin() / static_cast<float>(texture->width()),
                 area.yMin() / static_cast<float>(texture->height())};
        uvMax = {area.xMax() / static_cast<float>(texture->width()),
                 area.yMax() / static_cast<float>(texture->height())};
    }
    vertices_.clear();
    indices_.clear();
    for (const Particle& particle : particles_) {
        // A lifetime of 0 or less counts as the end of life, which avoids dividing by zero.
        const float life = particle.lifetime > 0 ? particle.age / particle.lifetime : 1;
        // Start size 2 with an end multiplier of 0.5 gives, at half life, a half-width of 0.75.
        const float half = 0.5f * startSize * Mathf::Lerp(1, endSizeMultiplier, life);
        const Color color = startColor * Color::Lerp(Color::white(), endColor, life);
        // Indices count from this particle's first vertex: the second particle has base 4 and uses
        // 4, 5, 6, 4, 6, 7.
        const int base = static_cast<int>(vertices_.size());
        const Vector3 p = particle.position;
        vertices_.push_back({{p.x - half, p.y - half, p.z}, {uvMin.x, uvMin.y}, color});
        vertices_.push_back({{p.x + half, p.y - half, p.z}, {uvMax.x, uvMin.y}, color});
        vertices_.push_back({{p.x + half, p.y + half, p.z}, {uvMax.x, uvMax.y}, color});
        vertices_.push_back({{p.x - half, p.y + half, p.z}, {uvMin.x, uvMax.y}, color});
        for (int corner : kQuad) {
            indices_.push_back(base + corner);
        }
    }
    buffer.AddTriangles(texture, vertices_, indices_);
}

void RegisterParticleSystem() {
    // Lists the settings only; playback state and live particles are left out.
    Reflect<ParticleSystem>("ParticleSystem")
        .Base<Renderer>()
        .Field("duration", &ParticleSystem::duration)
        .Field("loop", &ParticleSystem::loop)
        .Field("playOnAwake", &ParticleSystem::playOnAwake)
        .Field("startDelay", &ParticleSystem::startDelay)
        .Field("startLifetime", &ParticleSystem::startLifetime)
        .Field("startSpeed", &ParticleSystem::startSpeed)
        .Field("startSize", &ParticleSystem::startSize)
        .Field("startColor", &ParticleSystem::startColor)
        .Field("endSizeMultiplier", &ParticleSystem::endSizeMultiplier)
        .Field("endColor", &ParticleSystem::endColor)
        .Field("rateOverTime", &ParticleSystem::rateOverTime)
        .Field("burstCount", &ParticleSystem::burstCount)
        .Field("maxParticles", &ParticleSystem::maxParticles)
        .Field("shapeRadius", &ParticleSystem::shapeRadius)
        .Field("acceleration", &ParticleSystem::acceleration)
        .Field("sprite", &ParticleSystem::sprite);
}

} // namespace Engine
