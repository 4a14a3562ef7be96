#pragma once

#include "game/common/Popup.h"

namespace vex {

class Button;
class Image;
class ItemChest;
class Label;
class TripleKey;

/// The treasure of nine chests, visited at most once in a home scene. Three keys open three
/// chests; an ad gives three more.
class PopupTreasure : public Popup {
public:
    void Describe(Fields& fields) override;
    void CloseOnClick() override;
    /// Captions the best prize with its class, and its level in stars or, past four, as a badge.
    void SetInfo(const UnitGroupInfo& troop);

private:
    void OnCreated() override;
    void OnDisabled() override { PayOwedPrizes(); }

    void HitBestPrize();
    void ItemOnClick(int index);
    void OnKeysSpent();
    void GetFreeKeysOnClick();
    void GetFreeKeys();
    void PayOwedPrizes();

    Handle<Node> _chests;
    Handle<TripleKey> _keyCount;
    Handle<Node> _hint;
    Handle<Node> _btnBack;
    Handle<Node> _btnFreeKeys;
    Handle<Button> _buttonBg;
    /// Holds the view of the best prize.
    Handle<Node> _troop;
    Handle<Node> _effectBestPrize;
    Handle<Label> _textUnitClass;
    Handle<Image> _iconLevel;
    Handle<Node> _starIconLevelContainer;

    std::vector<Handle<ItemChest>> _items;
    int _nKeys = 0;
    int _nChestOpened = 0;
};

} // namespace vex
