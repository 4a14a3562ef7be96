#pragma once

#include "game/common/Popup.h"

namespace vex {

class Image;

/// The missions and the pass that they fill, on a tab each. It reopens on the tab it was left on.
class PopupMission : public Popup {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreated() override;
    void OnEnabled() override { CheckNotiTab(); }
    void CheckNotiTab();
    void TabOnClick(int id);

    /// The pass, then the missions.
    std::vector<Handle<Node>> _pages;
    std::vector<Handle<Image>> _tabs;
    /// Shown with the pass only.
    Handle<Node> _iconSpecialOffer;
};

} // namespace vex
