#pragma once

#include "engine/core/RunValue.h"
#include "engine/scene/Component.h"

namespace vex {

class Camera;

/// Shakes the camera of its node for a while.
class CameraShake : public Component {
public:
    /// The one created last, or null when it is gone.
    static CameraShake* Instance() { return _instance; }

    /// Holds that gain for `time` seconds of game time, in place of any running shake.
    void ShakeCamera(float intensity, float time);
    Camera* ThisVirtualCam() const;

private:
    void OnCreated() override { _instance = this; }
    void OnUpdate() override;

    static inline Handle<CameraShake>& _instance = RunValue();
    float _shakeTimer = 0;
};

} // namespace vex
