#pragma once

#include "game/common/Popup.h"

namespace vex {

class Image;
class Label;

/// Parades a troop of a level that the player never had, and then each that waits in the queue.
class PopupUnlockNewUnit : public Popup {
public:
    void Describe(Fields& fields) override;
    void CloseOnClick() override;

private:
    void OnEnabled() override;
    void OnDisabled() override { _skeletonKeeper->DestroyChildren(); }

    Handle<Label> _textUnitName;
    Handle<Image> _iconLevel;
    Handle<Node> _skeletonKeeper;
};

} // namespace vex
