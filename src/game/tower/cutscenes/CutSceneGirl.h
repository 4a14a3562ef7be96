#pragma once

#include "engine/animation/Tween.h"
#include "game/tower/cutscenes/Story.h"

namespace vex {

class ObjectBossGirl;
class Slot;

/// The boss girl's story: she shakes the hero down her tower, and the player may fight through it
/// or refuse. Won, lost or refused, she kicks him away, and the level opens with his landing.
class CutSceneGirl : public Story {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreated() override;
    void Play() override;
    void MarkSeen() override { RecordSeen(); }
    void OnDestroyed() override { QuitPlayingCutScene(); }
    /// A fight that is left half-way counts as seen.
    static void QuitPlayingCutScene();
    void OnBuildScene();
    /// Where the hero lands: the back of the bottom floor, which the level leaves empty.
    Slot& Landing() const;

    Routine IActionCutScene();
    Routine IHeroFall();
    void OnPlayCutSceneGame();
    void ShowEnemis(bool active);
    void SetFrozen(bool frozen);
    void OnShowBloodMask(bool active);

    // The endings: CutSceneGirlEndings.cpp
    void OnKickHero();
    Routine IAttackToBossGirl();
    Routine Strike(const char* blow);
    void FadeWhiteBG(float duration);
    Routine ILoseAttack();
    /// The hero flies over `apex` out of the picture, and the level is replayed.
    void KickAway(Vec2 apex, float seconds);
    static void RecordSeen();

    /// The share of her attack after which it lands.
    static constexpr float kBlowShare = 0.6125f;

    Template _effectCloud;
    Handle<Image> _bloodMask;
    Handle<ObjectBossGirl> _girl;
    Tween _sequenceBloodMask;
};

} // namespace vex
