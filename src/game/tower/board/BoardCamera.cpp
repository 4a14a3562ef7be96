#include "game/tower/board/BoardCamera.h"

#include "engine/animation/Tween.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/Template.h"

namespace vex {

VEX_COMPONENT(BoardCamera);

void BoardCamera::Describe(Fields& fields) {
    fields("background", _background);
    fields("offset", _offset);
    fields("maxZoom", _maxZoom);
}

void BoardCamera::Frame(float centerX, float height) {
    _framed = {centerX, height};
    _offset->SetAnchoredPosition({-centerX, 0});
    OnLateUpdate();
}

void BoardCamera::ShowLand(int index) {
    Template::Load("bgs/bg-" + std::to_string(index)).Instantiate(*_background).SetSiblingIndex(0);
}

void BoardCamera::OnLateUpdate() {
    const Vec2 screen = Self().Parent()->Size();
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
    Tween::MoveAnchored(_background, -distance, seconds).OnComplete(std::move(done));
}

void BoardCamera::ZoomInToObject(Node& target, float scale, float duration) {
    // Its place is read anew each frame, since the floor below it may be collapsing.
    ZoomTo(scale, duration, [this, scale, target = Handle(&target)] {
        const Vec2 middle = Self().ToWorld().Inverse().Point(Camera::View().Center());
        const Vec2 offset = middle - scale * _offset->ToWorld().Inverse().Point(target->Position());
        return Vec2{offset.x, std::min(offset.y, 0.f)};
    });
}

void BoardCamera::ZoomOut(float duration) {
    ZoomTo(1, duration, [this] { return Vec2{-_framed.x, 0}; });
}

void BoardCamera::ZoomTo(float scale, float duration, std::function<Vec2()> offset) {
    const Vec2 start = _offset->AnchoredPosition();
    Tween::Scale(_offset, scale, duration).SetEase(Ease::InOutSine);
    Tween::Value(this, 0, 1, duration, [this, start, offset](float share) {
        _offset->SetAnchoredPosition(start + share * (offset() - start));
    }).SetEase(Ease::InOutSine);
}

void BoardCamera::Follow(const Node& target) {
    constexpr float eagerness = 3;
    const Vec2 gap = Camera::View().Center() - target.Position();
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
