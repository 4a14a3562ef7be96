#pragma once

#include "engine/render/Graphic.h"
#include "engine/render/Sprite.h"

namespace vex {

/// Sparks, smoke and confetti, in the world or on a canvas. Lengths are in the node's units. A
/// `Vec2` marked as a range is the least and the most, of which each particle draws its own.
class Particles : public Graphic {
public:
    /// Each particle picks one.
    std::vector<Sprite> sprites;
    /// How many come at once when a round starts, and how many a second while it lasts.
    int burst = 0;
    float rate = 0;
    /// Seconds of a round, and before the first.
    float duration = 1;
    float delay = 0;
    bool loop = false;
    /// Starts as though it had been emitting for long.
    bool prewarm = false;
    bool playOnEnable = true;
    /// Destroys its node when it has stopped emitting and the last particle is gone.
    bool destroyWhenDone = false;
    /// Whether particles stay behind when the node moves.
    bool worldSpace = false;
    bool unscaled = false;

    /// They are born within this box around the node, widened by the radius.
    Vec2 area{};
    float radius = 0;
    /// They leave within `spread` degrees, centred on `direction`.
    float direction = 90;
    float spread = 360;
    /// Ranges: seconds, units a second, width, degrees, degrees a second.
    Vec2 lifetime{1, 1};
    Vec2 speed{};
    Vec2 size{32, 32};
    Vec2 rotation{};
    Vec2 spin{};
    /// Points each sprite's right side along its flight.
    bool alignToVelocity = false;
    /// Pulls towards the bottom of the world, however the node is turned.
    float gravity = 0;
    /// How fast speed is lost: by two thirds in 1 / `drag` seconds.
    float drag = 0;

    /// Each particle picks one.
    std::vector<Color> colors;
    /// Factors at even steps from birth to death.
    std::vector<float> sizeOverLife;
    std::vector<float> alphaOverLife{1, 1, 0};
    std::vector<Color> colorOverLife;

    void Describe(Fields& fields) override;
    void Draw(Painter& painter) override;

    /// Starts a first round; the living particles stay.
    void Play();
    /// Stops emitting; the living particles live on.
    void Stop() { _emitting = false; }
    void Clear() { _particles.clear(); }
    /// Emitting, or still showing particles.
    bool IsPlaying() const { return _emitting || !_particles.empty(); }
    int LivingCount() const { return static_cast<int>(_particles.size()); }

private:
    /// Its flight follows from its birth, so a frame that is not drawn only has to age it.
    struct Particle {
        Affine nodeToWorld;
        Vec2 start;
        Vec2 velocity;
        Vec2 pull;
        Sprite sprite;
        Color color;
        float age;
        float lifetime;
        float size;
        float rotation;
        float spin;
    };

    void OnEnabled() override;
    void OnDisabled() override;
    void OnAnimate() override;
    void EmitOver(float seconds);
    void Emit(float age);
    Affine PlaceOf(const Particle& particle) const;

    std::vector<Particle> _particles;
    bool _emitting = false;
    bool _played = false;
    bool _burstDue = false;
    /// Seconds into the round; below 0 during the delay.
    float _time = 0;
    /// The fraction of a particle that the rate has earned so far.
    float _owed = 0;
};

} // namespace vex
