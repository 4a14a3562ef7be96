/*
 * Plays the hint as one endless tween sequence, which `Move` replaces and `Stop` kills.
 */
#include "game/home/camp/HandGuide.h"

#include "engine/animation/Rig.h"

namespace vex {

VEX_COMPONENT(HandGuide);

void HandGuide::Describe(Fields& fields) {
    fields("hand", _hand);
}

void HandGuide::Move(const Node& from, const Node& to, float pause) {
    Stop();
    // The start is copied, so later rounds do not depend on the `from` node. Each round needs this
    // step again, because the one before left the hand at the target and inactive.
    const auto begin = [this, start = from.LocalPosition()] {
        Self().SetLocalPosition(start);
        SetActive(true);
    };
    begin();
    _hand->Play("move");
    _hand->SetAlpha(0);
    // A round takes 0.5 + 1 + 0.25 + 0.5 = 2.25 seconds plus the pause, so a pause of 5 makes it
    // 7.25.
    _moveHandSequence = Sequence(this)
                            .AppendCallback(begin)
                            .Append(Tween::Fade(_hand, 1, 0.5f))
                            .Append(Tween::MoveLocal(Self(), to.LocalPosition(), 1))
                            .AppendInterval(0.25f)
                            .Append(Tween::Fade(_hand, 0, 0.5f))
                            .AppendCallback([this] { SetActive(false); })
                            .AppendInterval(pause)
                            .SetLoops(kForever);
}

void HandGuide::Stop() {
    _moveHandSequence.Kill();
    SetActive(false);
}

} // namespace vex
