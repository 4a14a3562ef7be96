#pragma once

#include "engine/animation/Tween.h"
#include "engine/audio/Sound.h"
#include "engine/scene/Template.h"
#include "game/config/Enums.h"

#include <array>

namespace vex {

class Rig;
class Stance;
class UnitHealthBar;

/// All that is seen and heard of the `Unit` on its node. It needs `stance`, `skeleton` and
/// `overhead`, the node over its head that never reads mirrored; the other parts may be missing.
class UnitView : public Component {
public:
    void Describe(Fields& fields) override;

    Stance& GetStance() const { return *_stance; }
    Rig& Skeleton() const { return *_skeleton; }
    /// Colours the health bar, and sets it upright for the way in which that side starts facing.
    void ShowSide(Team team);
    /// Mirrors the unit, but not its health bar.
    void TurnAround();
    /// `share` is the health left, as a fraction of the full health.
    void ShowDamage(int damage, float share, Team team);
    void ShowHeal(int health, float share);
    void ShowStun(bool stunned);
    /// Floats a mark over its head.
    void ShowMark(const Template& mark);
    void RemoveMark();
    void PlayHitSound() const;

private:
    void OnStarted() override;
    void ShowHealth(float share);
    void ShowNumber(const std::string& text, Color color, float scale);
    void Flash();

    Handle<Stance> _stance;
    Handle<Rig> _skeleton;
    Handle<Rig> _effectHit;
    Handle<Node> _effectStun;
    Handle<Node> _overhead;
    Handle<UnitHealthBar> _healthBar;
    Template _textDamageEffect;
    std::vector<Sound> _audioAttack;

    Handle<Node> _mark;
    Tween _flash;
    /// Its numbers rise along three ways in turn, and each takes the place of the last on its way.
    std::array<Handle<Node>, 3> _numbers;
    std::size_t _nextNumber = 0;
};

} // namespace vex
