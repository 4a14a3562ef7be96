/*
 * Emits particles in timed rounds and places them by formula. `Play` sets up a round; `OnAnimate`
 * ages the living, lets `EmitOver` add new ones, then drops the dead. `Emit` draws all random
 * values at birth, so `PlaceOf` and `Draw` need only those, the age and the component's settings.
 */
#include "engine/animation/Particles.h"

#include "engine/core/Numbers.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Painter.h"

#include <cmath>

namespace vex {
namespace {

constexpr int kMostParticles = 1000;

float Within(Vec2 range) {
    return glm::mix(range.x, range.y, Random::Looks().Value());
}

template <class T>
T AnyOf(const std::vector<T>& list) {
    return list.empty() ? T{} : list[Random::Looks().Range(0, Count(list))];
}

using vex::Mix;

// Lets `OverLife` blend numbers and colours by the same call. The `using` above keeps `vex::Mix`
// visible beside this overload.
float Mix(float from, float to, float amount) {
    return glm::mix(from, to, amount);
}

template <class T>
T OverLife(const std::vector<T>& steps, float life, T fallback) {
    if (steps.empty())
        return fallback;
    const int last = Count(steps) - 1;
    // Steps {1, 1, 0} at life 0.75 give place 1.5, so step 1 blends halfway to step 2: 0.5. At
    // life 1 the neighbour is clamped to the last step itself.
    const float place = life * static_cast<float>(last);
    const int step = std::clamp(Truncate(place), 0, last);
    return Mix(steps[step], steps[std::min(step + 1, last)], place - static_cast<float>(step));
}

} // namespace

VEX_COMPONENT(Particles);

void Particles::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("sprites", sprites);
    fields("burst", burst);
    fields("rate", rate);
    fields("duration", duration);
    fields("delay", delay);
    fields("loop", loop);
    fields("prewarm", prewarm);
    fields("playOnEnable", playOnEnable);
    fields("destroyWhenDone", destroyWhenDone);
    fields("worldSpace", worldSpace);
    fields("unscaled", unscaled);
    fields("area", area);
    fields("radius", radius);
    fields("direction", direction);
    fields("spread", spread);
    fields("lifetime", lifetime);
    fields("speed", speed);
    fields("size", size);
    fields("rotation", rotation);
    fields("spin", spin);
    fields("alignToVelocity", alignToVelocity);
    fields("gravity", gravity);
    fields("drag", drag);
    fields("colors", colors);
    fields("sizeOverLife", sizeOverLife);
    fields("alphaOverLife", alphaOverLife);
    fields("colorOverLife", colorOverLife);
    fields.Handler("Play", this, &Particles::Play);
    fields.Handler("Stop", this, &Particles::Stop);
}

void Particles::Play() {
    _emitting = _played = _burstDue = true;
    // The delay is negative time: `EmitOver` emits nothing until this reaches 0.
    _time = -delay;
    _owed = 0;
    if (prewarm)
        for (int i = 0; i < Truncate(rate * lifetime.y); ++i)
            Emit(static_cast<float>(i) / rate);
}

void Particles::OnEnabled() {
    if (playOnEnable && !_emitting)
        Play();
}

void Particles::OnDisabled() {
    Stop();
    Clear();
    // Otherwise `destroyWhenDone` would destroy a node that is enabled again without playing.
    _played = false;
}

void Particles::OnAnimate() {
    const float seconds = unscaled ? Time::RealDelta() : Time::Delta();
    // Ageing comes before emitting, because new particles already get their age within this frame.
    for (Particle& particle : _particles)
        particle.age += seconds;
    if (_emitting && seconds > 0)
        EmitOver(seconds);
    // After emitting, since a new particle may already have outlived its lifetime, and before the
    // check below, which needs the final count.
    std::erase_if(_particles, [](const Particle& each) { return each.age >= each.lifetime; });
    if (destroyWhenDone && _played && !IsPlaying())
        Self().Destroy();
}

void Particles::EmitOver(float seconds) {
    _time += seconds;
    if (_time < 0)
        return;
    if (std::exchange(_burstDue, false))
        for (int i = 0; i < burst; ++i)
            Emit(0);
    // Only time since the round began earns particles, not the rest of the delay. With rate 100,
    // 0.3 owed and 0.02 seconds, 2.3 are due: two come, aged 0.013 and 0.003, and 0.3 carries
    // over.
    for (_owed += rate * std::min(seconds, _time); _owed >= 1; --_owed)
        Emit((_owed - 1) / rate);

    if (loop && _time >= duration) {
        _time = 0;
        _burstDue = true;
    }
    // Without `loop` and rate, the burst alone makes up the round, whatever `duration` says.
    _emitting = loop || (rate > 0 && _time < duration);
}

void Particles::Emit(float age) {
    // Particles over the limit are dropped, not postponed: `EmitOver` counts them as paid.
    if (Count(_particles) >= kMostParticles)
        return;
    Particle& particle = _particles.emplace_back();
    particle.nodeToWorld = Self().ToWorld();
    particle.start = area * Vec2{Within({-0.5f, 0.5f}), Within({-0.5f, 0.5f})};
    const Vec2 outwards = DirectionAt(Within({0, 360}));
    // The root spreads them evenly over the disc; a plain random share would crowd the centre.
    particle.start += outwards * radius * std::sqrt(Within({0, 1}));
    particle.velocity = DirectionAt(direction + spread * Within({-0.5f, 0.5f}));
    particle.velocity *= Within(speed);
    // The world's downward direction, turned into the node's space at birth. Normalizing keeps the
    // node's scale out of the strength.
    particle.pull = Normalized(particle.nodeToWorld.Inverse().Direction({0, -1})) * gravity;
    particle.sprite = AnyOf(sprites);
    particle.color = AnyOf(colors);
    particle.age = age;
    particle.lifetime = Within(lifetime);
    particle.size = Within(size);
    particle.rotation = Within(rotation);
    particle.spin = Within(spin);
}

Affine Particles::PlaceOf(const Particle& particle) const {
    const float age = particle.age;
    // Speed decays by this factor. `coasted` is its integral over the age and `fallen` the
    // integral of `coasted`. Without drag these would divide by 0, so their limits stand in: at
    // age 2 both are 2.
    const float kept = std::exp(-drag * age);
    const float coasted = drag > 0 ? (1 - kept) / drag : age;
    const float fallen = drag > 0 ? (age - coasted) / drag : age * age / 2;
    const Vec2 position = particle.start + particle.velocity * coasted + particle.pull * fallen;

    float angle = particle.rotation + particle.spin * age;
    if (alignToVelocity)
        angle += AngleOf(particle.velocity * kept + particle.pull * coasted);
    const float width = particle.size * OverLife(sizeOverLife, age / particle.lifetime, 1.0f);
    const Affine place =
        Affine::From(position, angle, Vec2(width / particle.sprite.Box().Size().x));
    // The transform kept from birth leaves the particle behind when the node moves on.
    return worldSpace ? particle.nodeToWorld * place : place;
}

void Particles::Draw(Painter& painter) {
    if (worldSpace)
        painter.UseWorldSpace();
    for (const Particle& particle : _particles) {
        const float life = particle.age / particle.lifetime;
        // `Play` can prewarm particles past their lifetime, which stay in the list until the next
        // `OnAnimate`.
        if (!particle.sprite || life >= 1)
            continue;
        Color color = particle.color * OverLife(colorOverLife, life, kWhite);
        color.a *= OverLife(alphaOverLife, life, 1.0f);
        painter.Draw(particle.sprite, PlaceOf(particle), color);
    }
}

} // namespace vex
