/*
 * Draws the key count as full and empty pictures. Adding, using and refilling all pass through
 * SetValue, so number and pictures stay in step.
 */
#include "game/tower/hud/KeyCount.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/render/Image.h"
#include "game/state/model/PlayerModel.h"

namespace vex {

VEX_COMPONENT(KeyCount);

void KeyCount::Describe(Fields& fields) {
    fields("imgKeyOn", _imgKeyOn);
    fields("imgKeyOff", _imgKeyOff);
    fields("layout", _layout);
    fields("imgKeys", _imgKeys);
}

void KeyCount::OnCreated() {
    SetValue(PlayerModel::keyCount);
}

void KeyCount::SetValue(int value) {
    // A key too many or too few is dropped here, so callers need not check.
    _value = std::clamp(value, 0, kKeys);
    for (int index = 0; index < kKeys; ++index)
        _imgKeys[index]->sprite = index < _value ? _imgKeyOn : _imgKeyOff;
}

void KeyCount::Show() {
    _layout->SetActive(true);
    _layout->Require<ClipPlayer>().Play("show");
}

Vec2 KeyCount::GetNextKeyPosition() const {
    // With one key the next place is index 1; with three it stays at 2.
    return _imgKeys[std::min(_value, kKeys - 1)]->Position();
}

} // namespace vex
