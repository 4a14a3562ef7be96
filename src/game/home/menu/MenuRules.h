#pragma once

#include "game/config/Enums.h"

/// Which of the home menu's buttons show, and which have news.
namespace vex::MenuRules {

/// Whether the menu has that feature's button by now.
bool HasButton(FeatureType feature);
/// The skin line's button goes again once the line is worn.
bool HasSkinButton();
/// How many wheels of the lucky spin the player has reached.
int SpinPagesReached();

bool CampHasNews();
bool SpinHasNews();
bool ShopHasNews();
bool BookHasNews();

} // namespace vex::MenuRules
