#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace vex {

/// Shows sprites in turn on the `Image`, `Line` or `Trail` of its node, from the first whenever
/// it is enabled.
class Flipbook : public Component {
public:
    std::vector<Sprite> sprites;
    float fps = 30;
    /// Without it the last sprite stays.
    bool loop = true;
    /// Destroys its node after one round.
    bool destroyWhenDone = false;
    bool unscaled = false;

    void Describe(Fields& fields) override;

private:
    void OnEnabled() override;
    void OnAnimate() override;
    void Show();

    /// In sprites, with a fraction.
    float _place = 0;
};

} // namespace vex
