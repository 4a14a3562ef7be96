/*
 * Switches a buy button between its two looks, taking the sprites from the shared
 * ButtonSpriteSource and leaving the rest to ButtonExtensions.
 */
#include "game/popups/shop/BuyButton.h"

#include "game/common/ButtonExtensions.h"
#include "game/config/SpriteSources.h"

namespace vex {

void BuyButton::SetAffordable(Node& button, bool isAffordable) {
    const ButtonSpriteSource& faces = ButtonSpriteSource::Get();
    if (isAffordable)
        ButtonExtensions::EnableButton(button, faces.enableGreen);
    else
        ButtonExtensions::DisableButton(button, faces.disable);
}

} // namespace vex
