#pragma once

#include "engine/audio/Sound.h"
#include "engine/scene/Component.h"

namespace vex {

/// Plays a sound on its node's `AudioSource`, and destroys the node when the sound has ended.
class AudioHelper : public Component {
public:
    void Play(Sound clip, bool loop);

private:
    Routine RemoveWhenSilent();
};

} // namespace vex
