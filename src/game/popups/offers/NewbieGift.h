#pragma once

#include "engine/scene/Component.h"

namespace vex {

/// The pack that pays gold and diamonds and removes the ads, in the shop or in its own popup.
class NewbieGift : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void BuyOnClick();
};

} // namespace vex
