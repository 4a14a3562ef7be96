#pragma once

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"

namespace vex {

class Castle;
class Rig;

/// The hand that shows, over and over, where to drag the hero in the first two levels.
class TutorialHand : public Component {
public:
    void Describe(Fields& fields) override;

    /// Leads from the hero's castle into the enemy's, and from then on follows the hero's moves.
    void Begin(const Castle& start, const Castle& front);

private:
    void OnEnableTutorial(bool next, bool newCastle);
    void OnDisableTutorial();
    void PlayGesture();
    /// Places are kept in the parent's units, so that they hold when the window changes.
    Vec2 PlaceOf(const Castle& castle, int floor) const;

    Handle<Rig> _skeleton;
    std::vector<Vec2> _dropTargets;
    int _curDropIndex = 0;
    Vec2 _startDragPosition{};
    Vec2 _dragPosition{};
    Vec2 _dropPosition{};
    Tween _gesture;
};

} // namespace vex
