/*
 * Shows a number of lit keys and animates gains and uses, with `_keyCount` standing for what is on
 * screen, which `Initialize` sets back to the saved count.
 */
#include "game/common/TripleKey.h"

#include "engine/animation/Tween.h"
#include "engine/core/Numbers.h"
#include "engine/render/Image.h"
#include "game/hubs/HomeEvents.h"
#include "game/state/model/PlayerModel.h"

namespace vex {

VEX_COMPONENT(TripleKey);

void TripleKey::Describe(Fields& fields) {
    fields("imgKeys", _imgKeys);
    fields("spriteKeyOn", _spriteKeyOn);
    fields("spriteKeyOff", _spriteKeyOff);
    fields("flightOrder", _flightOrder);
}

void TripleKey::OnCreated() {
    Listen(HomeEvents::onUpdate9ChestKeys, &TripleKey::Initialize);
    // Redraws the count already shown without reading the saved one.
    Listen(HomeEvents::onUpdate9ChestKeysInPopup, [this] { Show(_keyCount); });
}

void TripleKey::Show(int keys) {
    // With three slots, a count of 5 shows as 3 and a negative one as 0.
    _keyCount = std::clamp(keys, 0, Count(_imgKeys));
    for (int slot = 0; slot < Count(_imgKeys); ++slot)
        _imgKeys[slot]->sprite = slot < _keyCount ? _spriteKeyOn : _spriteKeyOff;
}

Vec2 TripleKey::NextSlot() const {
    // With all three shown, the index stops at 2, the last slot.
    return _imgKeys[std::min(_keyCount, Count(_imgKeys) - 1)]->Position();
}

void TripleKey::Initialize() {
    Show(PlayerModel::keyCount);
}

void TripleKey::AddKey() {
    Show(_keyCount + 1);
    // `Show` has left at least 1 here, so the index is valid. On a full bar the last slot bounces
    // again.
    Node& slot = _imgKeys[_keyCount - 1]->Self();
    Tween::KillAll(slot, true);
    Tween::PunchScale(slot, Vec2(0.4f), 0.4f, 6);
}

void TripleKey::Refill() {
    Show(Count(_imgKeys));
}

void TripleKey::UseKey(Vec2 target, Callback arrived) {
    if (_keyCount == 0)
        return;
    // Copied before `Show` turns the slot off, so that the flying key still looks lit.
    Node& key = CloneLook(_imgKeys[_keyCount - 1]->Self(), Self());
    key.order = _flightOrder;
    Show(_keyCount - 1);
    Tween::Move(key, target, 0.5f).OnComplete([&key, arrived = std::move(arrived)] {
        key.Destroy();
        arrived();
    });
}

} // namespace vex
