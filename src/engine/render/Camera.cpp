/*
 * Keeps a list of the cameras that have enlisted, picks the one that counts, and derives from it
 * the visible part of the world and the transform to pixels. Validation and creation both put a
 * camera at the end of the list and refit the canvases, since those are placed by the view. The
 * queries look the camera up afresh on each call, so a changed field or a moved node shows at
 * once.
 */
#include "engine/render/Camera.h"

#include "engine/core/Time.h"
#include "engine/render/Canvas.h"
#include "engine/render/Screen.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <cmath>

namespace vex {
namespace {

/// How far a gain of 1 moves the world at most, in world units.
constexpr float kShakeReach = 0.12f;

std::vector<Handle<Camera>> cameras;

/// Two waves that never fall into step; from -1 to 1.
float Noise(double slow, double fast) {
    // The weights add up to 1, which bounds the sum.
    const double now = Time::Now();
    return static_cast<float>(0.6 * std::sin(now * slow) + 0.4 * std::sin(now * fast + 1));
}

} // namespace

VEX_COMPONENT(Camera);

void Camera::Describe(Fields& fields) {
    fields("size", size);
    fields("minAspect", minAspect);
    fields("background", background);
    fields("shake", shake);
}

void Camera::Validate() {
    if (size <= 0)
        throw DataError("size must be above 0");
    Enlist();
}

void Camera::OnCreated() {
    _arrived = true;
    Enlist();
}

void Camera::Enlist() {
    // Removing its own entry first keeps one entry for a camera that enlists twice, and moves it
    // to the end as the newest.
    std::erase_if(cameras, [this](const Camera* each) { return !each || each == this; });
    cameras.emplace_back(this);
    Canvas::FitAll();
}

// A scene's camera counts while the scene is still being built, so that its canvases can fit.
Camera* Camera::Find() {
    // The last running camera in the list wins, but the first arriving one does, and only if none
    // runs.
    Camera* running = nullptr;
    Camera* arriving = nullptr;
    for (Camera* camera : cameras) {
        if (camera && camera->IsRunning())
            running = camera;
        else if (camera && !camera->_arrived && camera->IsEnabled() && !arriving)
            arriving = camera;
    }
    return running ? running : arriving;
}

Camera& Camera::Main() {
    Camera* camera = Find();
    return camera ? *camera : World::Scene().AddChild("camera").Add<Camera>();
}

Rect Camera::View() {
    const Camera* camera = Find();
    const Vec2 center = camera ? camera->Position() : Vec2{};
    const float aspect = Screen::Aspect();
    // With a size of 6, a minAspect of 1.6 and a screen of 0.8, the half height doubles to 12 and
    // the half width stays at 9.6.
    const float height =
        camera ? camera->size * std::max(camera->minAspect / aspect, 1.0f) : kDefaultSize;
    const Vec2 half = Vec2{aspect, 1} * height;
    return {center - half, center + half};
}

Color Camera::Background() {
    const Camera* camera = Find();
    return camera ? camera->background : kDefaultBackground;
}

Vec2 Camera::ShakeOffset() {
    const Camera* camera = Find();
    if (!camera || camera->shake == 0)
        return {};
    return Vec2{Noise(61, 137), Noise(79, 113)} * camera->shake * kShakeReach;
}

Affine Camera::ToScreen() {
    const Rect view = View();
    const float scale = Screen::Size().y / view.Size().y;
    // Screen y grows downwards, hence the negative scale: the view's top edge lands on 0 and its
    // bottom edge on the screen's height.
    return {{scale, 0}, {0, -scale}, {-view.min.x * scale, view.max.y * scale}};
}

} // namespace vex
