/*
 * Carries the hero from one slot to another under the pointer and settles it there. A press
 * records the grip and a drag lifts the hero out of its parent; OnDrop then closes the drag,
 * putting the hero back if no floor took it. Otherwise SetSlot records the destination and MoveTo
 * must follow it, since MoveTo works from the floors that SetSlot stored.
 */
#include "engine/animation/Rig.h"
#include "engine/animation/Tween.h"
#include "engine/core/Log.h"
#include "game/common/AudioManager.h"
#include "game/config/GameConstant.h"
#include "game/hubs/GameController.h"
#include "game/tower/THGamePlayScene.h"
#include "game/tower/board/Castle.h"
#include "game/tower/board/FloorNode.h"
#include "game/tower/board/Slot.h"
#include "game/tower/hero/BluePlayer.h"
#include "game/tower/occupants/Target.h"

namespace vex {
namespace {

constexpr float kLiftGrowth = 0.2f;

} // namespace

bool BluePlayer::LockInput() const {
    return _state != State::Idle || THGamePlayScene::s_lockInput;
}

void BluePlayer::OnPointerDown(const PointerEvent& event) {
    // With the hero at x = 5 and the pointer at 4 the grip is 1, so a pointer at 7 puts the hero
    // at 8 and it does not jump.
    _grip = Position() - event.WorldPosition();
    _isLifted = !LockInput();
    if (_isLifted)
        Self().SetScale(_scaleBase + kLiftGrowth);
}

void BluePlayer::OnPointerUp(const PointerEvent&) {
    // Once a drag has begun, the scale is left to OnDrop or SetPositionInSlot.
    if (std::exchange(_isLifted, false) && !_isBeganDrag)
        Self().SetScale(_scaleBase);
}

void BluePlayer::OnBeginDrag(const PointerEvent&) {
    if (LockInput())
        return;
    // Taken before the change of parent, since an anchored position is relative to the parent.
    _parent = Self().Parent();
    _anchorPosition = Self().AnchoredPosition();
    GameController::ShowStroke();
    GameController::DisableTutorial();
    _isBeganDrag = true;
    // The floor beneath it must get the drop.
    isPointerTarget = false;
    Self().SetParent(*_mainGame);
}

void BluePlayer::OnDrag(const PointerEvent& event) {
    if (_isBeganDrag && !LockInput())
        Self().SetPosition(event.WorldPosition() + _grip);
}

void BluePlayer::OnEndDrag(const PointerEvent&) {
    OnDrop(false);
}

void BluePlayer::OnDrop(bool haveTarget) {
    // Only the first call of a drag counts: once a target has been reported, the false from
    // OnEndDrag changes nothing.
    if (!std::exchange(_isBeganDrag, false))
        return;
    AudioManager::Click();
    isPointerTarget = true;
    GameController::HideStroke();
    if (haveTarget)
        return;
    Self().SetParent(*_parent);
    Self().SetScale(_scaleBase);
    Self().SetAnchoredPosition(_anchorPosition);
    GameController::EnableTutorial(false, false);
}

void BluePlayer::SetSlot(Target* target, FloorNode* floor, Castle* castle) {
    if (!floor) {
        Log::Error("=============BluePlayer set floor: floor = null");
    } else if (!castle) {
        Log::Error("=============BluePlayer set castle: castle = null");
    } else {
        _target = target;
        _castle = castle;
        // On the first placement this leaves _prevFloor null, so no floor is told that the hero
        // left.
        _prevFloor = std::exchange(_floor, floor);
    }
}

Castle* BluePlayer::PrevCastle() const {
    return _prevFloor ? _prevFloor->GetCastle() : nullptr;
}

void BluePlayer::SetPositionInSlot(Slot& slot, MoveType moveType) {
    Self().SetParent(slot.Self());
    Self().SetScale(_scaleBase);
    if (moveType == MoveType::Blink) {
        Self().SetAnchoredPosition(kSeat);
    } else if (moveType == MoveType::Lerp) {
        PlayAnimation(GameConstant::ANIM_PLAYER_RUN, true);
        Tween::MoveAnchoredX(Self(), kSeat.x, 0.5f);
    }
}

void BluePlayer::MoveTo(Slot& slot, MoveType moveType) {
    // Leaving Idle locks input until OnPassTarget restores it.
    _state = State::Moving;
    SetPositionInSlot(slot, moveType);
    StartRoutine(LeaveFloorAndAct());
}

Routine BluePlayer::LeaveFloorAndAct() {
    if (_prevFloor) {
        _prevFloor->OnLeft(*this);
        co_await NextFrame();
    }
    Action();
}

} // namespace vex
