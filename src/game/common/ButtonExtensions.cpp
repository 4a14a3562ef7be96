/*
 * Swaps a button's picture together with its enabled state, so that its look and its behaviour
 * change in one call.
 */
#include "game/common/ButtonExtensions.h"

#include "engine/render/Image.h"
#include "engine/ui/Button.h"

namespace vex {

void ButtonExtensions::DisableButton(Node& button, Sprite spriteDisable) {
    button.Require<Image>().sprite = spriteDisable;
    button.Require<Button>().SetEnabled(false);
}

void ButtonExtensions::EnableButton(Node& button, Sprite spriteEnable) {
    button.Require<Image>().sprite = spriteEnable;
    button.Require<Button>().SetEnabled(true);
}

void ButtonExtensions::EliminateAnim(Node& button) {
    button.SetScale(1);
    // White multiplies each channel by 1, leaving the sprite's own colours.
    button.Require<Image>().SetColor({1, 1, 1, 1});
}

} // namespace vex
