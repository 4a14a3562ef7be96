#pragma once

#include "game/common/Popup.h"
#include "game/config/SpriteName.h"

#include <array>

namespace vex {

class Image;

/// Asks for a rating. The first star tapped closes it; the fifth also opens the game's store page.
class PopupRateUs : public Popup {
public:
    void Describe(Fields& fields) override;

    /// For a button of the scene that asks for the popup.
    void OnOpenBtn();

private:
    static constexpr int kStars = 5;

    void OnEnabled() override { LightStars(0); }
    void LightStars(int count);
    void OnStarBtn(int index);

    std::array<Handle<Image>, kStars> _arrStar;
    Sprite _starOn;
    Sprite _starOff;
};

} // namespace vex
