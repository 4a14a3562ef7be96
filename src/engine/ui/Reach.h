#pragma once

#include "engine/scene/Node.h"

namespace vex {
class Graphic;
}

/// What a player can see and touch right now: the driver's eyes.
namespace vex::Reach {

struct Control {
    Handle<Node> node;
    /// Like "PopupShop.BuyOnClick", or the class of a component that handles the pointer itself.
    std::string handler;
    Vec2 pixel{};
};

/// The usable controls that a finger can reach, in draw order.
std::vector<Control> Controls();
/// A pixel at which the pointer hits `node` or something below it, as central as can be.
/// For a node that is no target itself, the control that holds it counts as well.
std::optional<Vec2> PixelOf(const Node& node);
/// The graphics that are drawn inside the window, in draw order. Something may cover them.
std::vector<const Graphic*> Graphics();
/// The texts that are drawn inside the window, without their markup, in draw order.
std::vector<std::string> Texts();

} // namespace vex::Reach
