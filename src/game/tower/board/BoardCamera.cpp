/*
 * Fits the board to the screen by scale and slides its background layer to look around. Frame
 * stores an extent that OnLateUpdate keeps turning into a scale, so a change of the parent's size
 * is followed. Preview and Scroll tween the same layer that Follow moves step by step.
 */
#include "game/tower/board/BoardCamera.h"

#include "engine/animation/Tween.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/Template.h"
#include "game/tower/board/ZoomCamera.h"

namespace vex {

VEX_COMPONENT(BoardCamera);

void BoardCamera::Describe(Fields& fields) {
    fields("background", _background);
    fields("zoom", _zoom);
    fields("maxZoom", _maxZoom);
}

void BoardCamera::Frame(float centerX, float height) {
    _framed = {centerX, height};
    _zoom->Self().SetAnchoredPosition({-centerX, 0});
    OnLateUpdate();
}

void BoardCamera::ShowLand(int index) {
    Template::Load("bgs/bg-" + std::to_string(index)).Instantiate(*_background).SetSiblingIndex(0);
}

void BoardCamera::OnLateUpdate() {
    const Vec2 screen = Self().Parent()->Size();
    // Half the width counts, as centerX sits in the middle: {1000, 1920} framed in a parent of
    // 1080 by 1920 gives min(1, 0.54, 1) = 0.54 when _maxZoom is 1.
    Self().SetScale(std::min({_maxZoom, screen.x / 2 / _framed.x, screen.y / _framed.y}));
}

void BoardCamera::Preview(Vec2 distance, Callback done) {
    const Vec2 start = _background->AnchoredPosition();
    Sequence(this)
        .Append(Tween::MoveAnchored(_background, start - distance, 2))
        .Append(Tween::MoveAnchored(_background, start, 1))
        .OnComplete(std::move(done));
}

void BoardCamera::Scroll(Vec2 distance, float seconds, Callback done) {
    // The goal is absolute, so a second Scroll does not add to the first.
    Tween::MoveAnchored(_background, -distance, seconds).OnComplete(std::move(done));
}

void BoardCamera::Follow(const Node& target) {
    constexpr float eagerness = 3;
    const Vec2 gap = Camera::View().Center() - target.Position();
    // The cap keeps a slow frame from overshooting: 0.5 s would otherwise move 1.5 times the gap.
    _background->SetPosition(_background->Position() +
                             gap * std::min(eagerness * Time::Delta(), 1.f));
}

void BoardCamera::Rumble(Node& board, float seconds) {
    // The board turns about its far left corner, so a little goes a long way.
    constexpr float degrees = 0.6f;
    Tween::ShakeRotation(board, degrees, seconds, {.vibrato = 30, .randomness = 1})
        .SetLoops(kForever);
}

} // namespace vex
