#pragma once

#include "game/common/Popup.h"

namespace vex {

class Toggle;

/// The switches for sound, music and vibration. They are heard at once, and reach the model when
/// the popup has hidden.
class PopupSetting : public Popup {
public:
    void Describe(Fields& fields) override;

private:
    void OnEnabled() override;
    void OnDisabled() override;

    void SoundOnClick(bool on);
    void MusicOnClick(bool on);
    void VibrationOnClick(bool on);

    Handle<Toggle> _sound;
    Handle<Toggle> _music;
    Handle<Toggle> _vibration;
};

} // namespace vex
