#pragma once

#include "engine/audio/Playback.h"

#include <memory>

/// Everything that sounds. Until a device is opened all of it plays in silence.
namespace vex::Audio {

/// False when the machine has no device, and the game stays silent. It may run on any thread, with
/// nothing else of the sound's meanwhile.
bool OpenDevice();
void CloseDevice();

/// Plays until it ends or its state is set; changes to the result are heard from the next frame.
/// In a crowd some effects go unheard, which their state does not show.
std::shared_ptr<Playback> Play(Playback playback);
/// Plays an effect to its end, whatever becomes of the caller. An empty sound plays nothing.
void PlayOneShot(Sound sound, float volume = 1, float pitch = 1);

/// Scales everything but music; the player's sound setting makes it 0 or 1.
void SetEffectsVolume(float volume);
float EffectsVolume();
/// Holds every sound while the game is in the background.
void SetPaused(bool paused);

/// How often the sound was started, heard or not, since the record was last cleared.
int TimesPlayed(std::string_view name);
void ClearRecord();

/// A step of the frame.
void Update();
/// Stops everything, and goes back to the state at the start.
void Reset();

} // namespace vex::Audio
