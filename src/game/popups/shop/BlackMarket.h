#pragma once

#include "engine/core/DateTime.h"
#include "engine/scene/Component.h"

namespace vex {

class ItemOffer;
class Label;

/// The shop's troop page. Its offers last the day; an ad or midnight draws all but the first anew.
/// The model hears of every change at once, so quitting brings back no stock.
class BlackMarket : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreated() override;
    void OnEnabled() override;

    void LoadItems();
    void StoreItems() const;
    Routine CountTimeRemain();
    void ShowTimeRemain(DateTime midnight);
    /// For an ad and at midnight alike.
    void ForceRefresh();
    void RefreshOnClick();

    std::vector<Handle<ItemOffer>> _items;
    Handle<Label> _countTimeRefresh;
};

} // namespace vex
