#include "engine/render/Camera.h"
#include "engine/render/Image.h"

#include <algorithm>

namespace vex {

/// The battle's scenery, which grows when the camera would see past its upper and lower edges.
class Backdrop : public Component {
    void OnCreated() override { _leastScale = Self().Scale().y; }

    void OnLateUpdate() override {
        const float height = Self().Require<Image>().PreferredSize().y;
        if (height > 0)
            Self().SetScale(std::max(_leastScale, Camera::View().Size().y / height));
    }

    float _leastScale = 1;
};

VEX_COMPONENT(Backdrop);

} // namespace vex
