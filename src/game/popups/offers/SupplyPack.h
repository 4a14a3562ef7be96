#pragma once

#include "engine/scene/Component.h"

namespace vex {

class Label;

/// One pack of gold or of diamonds in a supply popup.
class SupplyPack : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreated() override;
    void BuyOnClick();

    /// "100000-gold".
    std::string _reward;
    /// What analytics call it.
    std::string _item;
    /// The sprite that the store shows.
    std::string _picture;
    Handle<Label> _textAmount;
};

} // namespace vex
