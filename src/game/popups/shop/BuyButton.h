#pragma once

namespace vex {

class Node;

namespace BuyButton {

/// Green and usable, or grey and dead.
void SetAffordable(Node& button, bool isAffordable);

} // namespace BuyButton
} // namespace vex
