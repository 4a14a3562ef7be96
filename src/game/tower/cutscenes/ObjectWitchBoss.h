#pragma once

#include "engine/scene/Template.h"

namespace vex {

class BluePlayer;
class Castle;
class Rig;

/// The witch of the opening story.
class ObjectWitchBoss : public Component {
public:
    void Describe(Fields& fields) override;

    /// Laughs and rains meteors on the castle, until the hero falls out of it and beyond.
    void Attack(BluePlayer& player, const Castle& castle);

private:
    Routine IAttackToTarget(Handle<BluePlayer> player, Vec2 target);
    /// Positions are the board's, which moves while the meteors fly.
    void CastMeteor(int index, Vec2 target, Vec2 landing);

    Handle<Rig> _skeletonWitch;
    Template _exploseEffect;
    /// Where the meteors start, give or take.
    Handle<Node> _source;
};

} // namespace vex
