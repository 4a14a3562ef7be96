#include "game/home/tutorial/TutorialPointer.h"

#include "engine/ui/Button.h"

namespace vex {

namespace {

/// A popup that has just opened needs this long to lay out its controls.
constexpr int kSettleFrames = 2;

float WorldScale(const Node& node) {
    return node.Parent() ? node.Scale().y * WorldScale(*node.Parent()) : 1;
}

} // namespace

VEX_COMPONENT(TutorialPointer);

void TutorialPointer::Describe(Fields& fields) {
    fields("stage", _stage);
    fields("followers", _followers);
}

void TutorialPointer::Show(Node& target) {
    Hide();
    _target = &target;
    SetActive(true);
    StartRoutine(CopyTarget());
}

void TutorialPointer::Hide() {
    SetActive(false);
    _stage->DestroyChildren();
    _cloneObj = nullptr;
    for (Node* follower : _followers)
        follower->SetActive(false);
}

Routine TutorialPointer::CopyTarget() {
    co_await Frames(kSettleFrames);
    if (!_target)
        co_return;
    _cloneObj = &CloneLook(*_target, *_stage);
    _cloneObj->SetAnchors(Vec2(0.5f), Vec2(0.5f));
    _cloneObj->SetSize(_target->Size());
    _cloneObj->SetRotation(0);
    if (const Button* original = _target->GetInParents<Button>())
        _cloneObj->Add<Button>().onClick = original->onClick;
    for (Node* follower : _followers)
        follower->SetActive(true);
}

void TutorialPointer::OnLateUpdate() {
    if (!_cloneObj || !_target)
        return;
    _cloneObj->SetPosition(_target->Position());
    _cloneObj->SetScale(WorldScale(*_target) / WorldScale(*_stage));
    // The hand reaches in from the middle of the screen, so that no edge cuts it off.
    const Vec2 spot = _target->WorldRect().Center();
    const bool isOnRight = spot.x > Self().WorldRect().Center().x + 1;
    for (Node* follower : _followers) {
        follower->SetPosition(spot);
        follower->SetScale({isOnRight ? -1 : 1, 1});
    }
}

} // namespace vex
