/*
 * Loops a press, drag and release gesture between two places in the parent's units. Begin lists
 * the drop targets; each enabling event may then advance to the next one, and a disabling event
 * hides the hand until the gesture is played again. Once the targets are used up, enabling does
 * nothing.
 */
#include "game/tower/hud/TutorialHand.h"

#include "engine/animation/Rig.h"
#include "engine/core/Numbers.h"
#include "game/config/names/Animations.h"
#include "game/hubs/GameController.h"
#include "game/state/model/TowerModel.h"
#include "game/tower/board/Castle.h"
#include "game/tower/board/FloorNode.h"

namespace vex {
namespace {

using namespace GameConstant;

/// How a gesture that stays on one floor is drawn apart.
constexpr float kBackOff = 77;
constexpr float kReachOn = 96;

} // namespace

VEX_COMPONENT(TutorialHand);

void TutorialHand::Describe(Fields& fields) {
    fields("skeleton", _skeleton);
}

void TutorialHand::Begin(const Castle& start, const Castle& front) {
    Listen(GameController::onEnableTutorial, &TutorialHand::OnEnableTutorial);
    Listen(GameController::onDisableTutorial, &TutorialHand::OnDisableTutorial);
    // In the second level each scroll brings the next castle to where the first one stood.
    const Vec2 first = PlaceOf(front, 0);
    // The first level leads to floor 0 and then floor 1 of the same castle.
    _dropTargets = TowerModel::levelTH == 0 ? std::vector{first, PlaceOf(front, 1)}
                                            : std::vector{first, first, first};
    _dragPosition = _startDragPosition = PlaceOf(start, 0);
    _dropPosition = first;
    PlayGesture();
}

Vec2 TutorialHand::PlaceOf(const Castle& castle, int floor) const {
    // A castle with a single floor yields that floor for index 1 too. One without floors makes the
    // lookup throw.
    const FloorNode& node = *castle.floorNodes.at(std::min(floor, Count(castle.floorNodes) - 1));
    return Self().Parent()->ToWorld().Inverse().Point(node.Position());
}

void TutorialHand::OnEnableTutorial(bool next, bool newCastle) {
    if (_curDropIndex >= Count(_dropTargets))
        return;
    if (next) {
        // Read before the index moves on: the hero now stands on the target just reached, unless a
        // new castle puts the hand back at its first start.
        _dragPosition = newCastle ? _startDragPosition : _dropTargets[_curDropIndex];
        // Passing the last target ends the lesson, so no further gesture is started.
        if (++_curDropIndex >= Count(_dropTargets))
            return;
        _dropPosition = _dropTargets[_curDropIndex];
        // With equal ends the hand would not move. Around x = 100 it now drags from 23 to 196.
        if (!newCastle && _dropPosition == _dragPosition) {
            _dropPosition.x += kReachOn;
            _dragPosition.x -= kBackOff;
        }
    }
    PlayGesture();
}

void TutorialHand::OnDisableTutorial() {
    Tween::PauseAll();
    SetActive(false);
}

void TutorialHand::PlayGesture() {
    SetActive(true);
    Self().SetLocalPosition(_dragPosition);
    const float pressSeconds = _skeleton->Play(ANIM_HAND_BEGIN_DRAG).Duration();
    // The sequence's times count from its start: with a press of 0.4 s the hand travels from 0.4
    // to 1.4 and has faded out by 1.9.
    const float arrival = pressSeconds + 1;
    // The former gesture would otherwise go on moving the hand and restart itself at its end.
    _gesture.Kill();
    _gesture = Sequence(this)
                   .Insert(0, Tween::Scale(Self(), 0.8f, 0.5f))
                   .Insert(0, Tween::Fade(_skeleton, 1, 0.5f))
                   .InsertCallback(pressSeconds, [this] { _skeleton->Play(ANIM_HAND_DRAG, true); })
                   .Insert(pressSeconds, Tween::MoveLocal(Self(), _dropPosition, 1))
                   .InsertCallback(arrival, [this] { _skeleton->Play(ANIM_HAND_DROP); })
                   .Insert(arrival, Tween::Scale(Self(), 0.75f, 0.5f))
                   .Insert(arrival, Tween::Fade(_skeleton, 0, 0.5f))
                   .OnComplete([this] { PlayGesture(); });
}

} // namespace vex
