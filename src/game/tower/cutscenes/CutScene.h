#pragma once

#include "game/tower/cutscenes/Story.h"

namespace vex {

class FloorNode;
class ObjectWitchBoss;

/// The story before the first level: the hero takes a castle, and a witch's meteors throw him out
/// of it. It ends by replaying the level, into which he then falls.
class CutScene : public Story {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreated() override;
    void Play() override;
    void MarkSeen() override;
    void OnLateUpdate() override;
    void LoadMapCastScene();
    void SetPositionMain();

    Routine Storm();
    Routine MeetTheWitch();
    Routine IMoveMain();
    Routine FadeSceneOut();
    /// Makes the taken castle so many floors taller, half of them below the hero.
    void UpgradeCastleBlue(int upgrade);

    Handle<ObjectWitchBoss> _witchBoss;
    /// The round window that closes on the falling hero.
    Handle<Node> _mask;
    Handle<FloorNode> _floorTarget;
};

} // namespace vex
