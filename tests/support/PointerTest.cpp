/*
 * Turns canvas points into window pixels for Input and runs frames after each action, so that the
 * game can react before the call returns.
 */
#include "support/PointerTest.h"

#include "engine/render/Camera.h"
#include "engine/scene/Template.h"
#include "engine/ui/Input.h"

namespace vex {

Node& PointerTest::Show(std::string_view json) {
    Node& node = Template::FromJson(Json::Parse(json), "test").Instantiate(_canvas);
    RunFrames();
    return node;
}

Vec2 PointerTest::Pixel(Vec2 point) const {
    return Camera::WorldToScreen(_canvas.ToWorld().Point(point));
}

void PointerTest::Press(Vec2 point) {
    Input::Press(Pixel(point));
    RunFrames();
}

void PointerTest::Move(Vec2 point) {
    Input::Move(Pixel(point));
    RunFrames();
}

void PointerTest::Release() {
    Input::Release(Input::PointerPixel());
    RunFrames();
}

void PointerTest::Tap(std::string_view path) {
    // Press takes canvas units, so the world centre goes back through the inverse of the transform
    // that Pixel applies.
    Press(_canvas.ToWorld().Inverse().Point(At(path).WorldRect().Center()));
    Release();
}

} // namespace vex
