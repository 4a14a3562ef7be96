#pragma once

#include "engine/scene/Component.h"

namespace vex {

class ButtonCamp;
class Rig;

/// Celebrates a new chest level of the recruit camp: its three chests take on their new look and
/// jump into the camp's button.
class Introduction : public Component {
public:
    void Describe(Fields& fields) override;

private:
    struct Chest {
        Handle<Rig> rig;
        /// The name of its first skin.
        std::string metal;

        void Describe(Fields& fields);
    };

    void OnCreated() override;
    Routine IShowLevelUpCamp(int level);
    Routine ShowChests(int level);
    Routine UpgradeChests(int level);
    Routine SendChestsToButton();

    Handle<Node> _campContainer;
    Handle<Node> _mask;
    /// Bursts when the chests change.
    Handle<Node> _sparkles;
    /// The cheapest first.
    std::vector<Chest> _chests;
    Handle<ButtonCamp> _buttonCamp;
};

} // namespace vex
