#include "game/tower/board/BoardCamera.h"

#include "engine/animation/Tween.h"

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

} // namespace vex
