#pragma once

#include "engine/scene/Component.h"

namespace vex {

class Image;

/// The button that offers a sword. It rests beyond the screen's left edge.
class SwordButton : public Component {
public:
    void Describe(Fields& fields) override;

    /// Slides in after a while; with `teach` it then veils the rest and points at itself.
    void Offer(int sword, bool showsAd, bool teach);
    void HideTutorial();
    void Withdraw();
    Image& Sword() const { return *_imgSword; }

private:
    void ShowTutorial(bool shown);

    Handle<Image> _imgSword;
    Handle<Node> _iconAds;
    /// The veil, the hand and the tap that dismisses them.
    std::vector<Handle<Node>> _tutorial;
};

} // namespace vex
