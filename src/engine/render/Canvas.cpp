/*
 * Gives each canvas a size with the window's aspect, then places and scales its node over the
 * camera's view. The size is worked out at every fit, while the position and the world height are
 * taken anew only by a canvas that follows or has not arrived yet.
 */
#include "engine/render/Canvas.h"

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

#include <algorithm>

namespace vex {
namespace {

std::vector<Handle<Canvas>> canvases;

} // namespace

VEX_COMPONENT(Canvas);

void Canvas::Describe(Fields& fields) {
    fields("reference", reference);
    fields("matchHeight", matchHeight);
    fields("follow", follow);
}

void Canvas::Validate() {
    if (reference.x <= 0 || reference.y <= 0)
        throw DataError("reference must be above 0");
    Enlist();
}

void Canvas::OnCreated() {
    // This must come before the flag is set: the fit in it is the last that places a canvas which
    // does not follow.
    Enlist();
    _arrived = true;
}

void Canvas::Enlist() {
    std::erase_if(canvases, [this](const Canvas* each) { return !each || each == this; });
    canvases.emplace_back(this);
    Fit();
}

void Canvas::FitAll() {
    for (Canvas* canvas : canvases)
        if (canvas && canvas->IsEnabled())
            canvas->Fit();
}

float Canvas::UnitPixels() const {
    const float height = Self().Size().y;
    return height > 0 ? Screen::Size().y / height : 1;
}

bool Canvas::FollowsWidth() const {
    return !matchHeight && Screen::Aspect() < reference.x / reference.y;
}

void Canvas::Fit() {
    const float aspect = Screen::Aspect();
    // For a reference of 1920 by 1080, an aspect of 1.6 gives 1920 by 1200, and an aspect of 2
    // gives 2160 by 1080.
    const Vec2 size = FollowsWidth() ? Vec2{reference.x, reference.x / aspect}
                                     : Vec2{reference.y * aspect, reference.y};
    Node& node = Self();
    node.SetSize(size);
    if (follow || !_arrived) {
        const Rect view = Camera::View();
        _worldHeight = view.Size().y;
        node.SetPosition(view.Center() + view.Size() * (node.Pivot() - 0.5f));
    }
    // The parent's scale is divided out, as the node inherits it; a parent scaled to 0 leaves the
    // scale as it was.
    if (const float outerScale = glm::length(node.Parent()->ToWorld().y); outerScale > 0)
        node.SetScale(_worldHeight / size.y / outerScale);
}

} // namespace vex
