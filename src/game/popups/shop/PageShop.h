#pragma once

#include "engine/scene/Component.h"

namespace vex {

class ItemShopMoney;
class Label;

/// The gold or the diamond page. Its first item is the free one, whose takes it counts down.
class PageShop : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreated() override;
    void OnEnabled() override { OnDisplayButtonFree(); }
    void OnDisplayButtonFree();
    void ItemOnClick(int id);

    bool _isGold = false;
    std::vector<Handle<ItemShopMoney>> _items;
    Handle<Label> _textFreeQuantity;
};

} // namespace vex
