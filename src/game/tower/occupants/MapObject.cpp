/*
 * Gives the objects a shared way to disappear: 0.5 s of swelling, then 0.25 s of shrinking.
 */
#include "game/tower/occupants/MapObject.h"

#include "engine/animation/Tween.h"

namespace vex {

void MapObject::Vanish(Node& picture, Callback done) {
    Sequence(this)
        .Append(Tween::Scale(picture, picture.Scale() * 1.2f, 0.5f))
        .Append(Tween::Scale(picture, 0, 0.25f))
        .OnComplete([this, done = std::move(done)] {
            // Hidden before the callback runs, so the callback finds the object already inactive.
            SetActive(false);
            if (done)
                done();
        });
}

} // namespace vex
