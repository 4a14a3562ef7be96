#include "game/common/Popup.h"

namespace vex {

/// Explains the marks of the level bar. Its template is all there is to it.
class PopupLevelInfo : public Popup {};

VEX_COMPONENT(PopupLevelInfo);

} // namespace vex
