#pragma once

#include "engine/scene/Template.h"
#include "game/hubs/PopupData.h"

namespace vex {

class Rig;

/// The mine beside the camp. It shows how much gold waits, and a hand when that is a lot.
class IdleRewardButton : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreated() override;
    void OnStarted() override;
    void ShowFullness();
    void OnOpenPopup(PopupType type, const PopupData& data);
    void SpawnMiner();
    Routine Mining();
    Routine CheckShowHand();
    void CheckShowTutorialHand();

    Template _minerTemplate;
    /// Holds the miners, who walk to the first point and throw their coins to the second.
    Handle<Node> _yard;
    Handle<Node> _destination;
    Handle<Node> _itemPos;
    Handle<Rig> _skeleton;
    Handle<Node> _tutorialHand;
};

} // namespace vex
