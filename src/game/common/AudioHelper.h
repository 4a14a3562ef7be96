#pragma once

#include "engine/audio/Sound.h"
#include "engine/scene/Component.h"

namespace vex {

/// Plays a sound on its node's `AudioSource`, and destroys the node when the sound has ended.
class AudioHelper : public Component {
public:
    void Play(Sound clip, bool loop);
    /// From that point of the world. It fades as the camera moves off, to nothing at `distance`.
    void Play3D(Sound clip, float distance, bool loop, Vec2 position);

private:
    Routine RemoveWhenSilent();
    Routine FadeWithDistance(float distance);
};

} // namespace vex
