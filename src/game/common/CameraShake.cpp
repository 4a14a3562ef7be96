/*
 * Sets the camera's shake gain at once and lets the frame update count down and clear it.
 */
#include "game/common/CameraShake.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"

namespace vex {

VEX_COMPONENT(CameraShake);

Camera* CameraShake::ThisVirtualCam() const {
    return Self().Get<Camera>();
}

void CameraShake::ShakeCamera(float intensity, float time) {
    Log::Info("Jump shake");
    // The countdown starts only with a camera present, because OnUpdate uses the camera when time
    // runs out.
    if (Camera* camera = ThisVirtualCam()) {
        camera->shake = intensity;
        _shakeTimer = time;
    }
}

void CameraShake::OnUpdate() {
    if (_shakeTimer <= 0)
        return;
    _shakeTimer -= Time::Delta();
    if (_shakeTimer <= 0) {
        Log::Info("++++++++++++++++++++++++{}", _shakeTimer);
        ThisVirtualCam()->shake = 0;
    }
}

} // namespace vex
