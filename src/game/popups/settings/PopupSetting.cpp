/*
 * Shows three switches that start from the model's state and write back to it once, on disabling.
 * In between, the sound and music handlers act on the AudioManager directly, so the model lags
 * behind what is heard while the popup is open.
 */
#include "game/popups/settings/PopupSetting.h"

#include "engine/ui/Toggle.h"
#include "game/common/AudioManager.h"
#include "game/common/VibrationExtension.h"
#include "game/state/MainModel.h"

namespace vex {

VEX_COMPONENT(PopupSetting);

void PopupSetting::Describe(Fields& fields) {
    Popup::Describe(fields);
    fields("sound", _sound);
    fields("music", _music);
    fields("vibration", _vibration);
    fields.Handler("SoundOnClick", this, &PopupSetting::SoundOnClick);
    fields.Handler("MusicOnClick", this, &PopupSetting::MusicOnClick);
    fields.Handler("VibrationOnClick", this, &PopupSetting::VibrationOnClick);
}

void PopupSetting::OnEnabled() {
    // Set silently, so that showing a stored state is not taken for a tap by the player.
    _sound->SetOnSilently(MainModel::soundState == 1);
    _music->SetOnSilently(MainModel::musicState == 1);
    _vibration->SetOnSilently(MainModel::vibraState == 1);
}

void PopupSetting::OnDisabled() {
    // The arguments go music, sound, vibration, unlike the order of the fields.
    MainModel::UpdateSettingOption(_music->IsOn(), _sound->IsOn(), _vibration->IsOn());
}

void PopupSetting::SoundOnClick(bool on) {
    AudioManager::Click();
    if (on)
        AudioManager::Instance().TurnOnSound();
    else
        AudioManager::Instance().MuteSound();
}

void PopupSetting::MusicOnClick(bool on) {
    AudioManager::Click();
    if (on)
        AudioManager::Instance().TurnOnMusic();
    else
        AudioManager::Instance().MuteMusic();
}

void PopupSetting::VibrationOnClick(bool on) {
    AudioManager::Click();
    // Switching on gives one buzz as a sample; switching off has nothing to show.
    if (on)
        VibrationExtension::Vibrate();
}

} // namespace vex
