/*
 * Frames a node by tweening the board's scale and position together, over the same time and with
 * the same linear ease. Zooming in stores the resting position that zooming out later returns to.
 */
#include "game/tower/board/ZoomCamera.h"

#include "engine/animation/Tween.h"
#include "engine/render/Camera.h"

namespace vex {

VEX_COMPONENT(ZoomCamera);

void ZoomCamera::ZoomInToObject(Node& target, float scale, float duration) {
    _rest = Self().AnchoredPosition();
    // Its place is read anew each frame, since the floor below it may be collapsing.
    ZoomTo(scale, duration, [this, scale, target = Handle(&target)] {
        const Vec2 middle = Self().Parent()->ToWorld().Inverse().Point(Camera::View().Center());
        // The target is measured in the board's own space, so the final scale gives the final
        // place even while the scale is still growing. The cap at 0 keeps the board's bottom from
        // lifting.
        const Vec2 place = middle - scale * Self().ToWorld().Inverse().Point(target->Position());
        return Vec2{place.x, std::min(place.y, 0.f)};
    });
}

void ZoomCamera::ZoomOut(float duration) {
    ZoomTo(1, duration, [this] { return _rest; });
}

void ZoomCamera::ZoomTo(float scale, float duration, std::function<Vec2()> place) {
    const Vec2 start = Self().AnchoredPosition();
    Tween::Scale(Self(), scale, duration).SetEase(Ease::Linear);
    Tween::Value(this, 0, 1, duration, [this, start, place](float share) {
        Self().SetAnchoredPosition(start + share * (place() - start));
    }).SetEase(Ease::Linear);
}

} // namespace vex
