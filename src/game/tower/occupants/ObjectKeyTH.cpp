/*
 * Dresses a key by its slot's type and, when the hero takes it, flies it to the floor locked with
 * that same type. DoAction chains its steps through callbacks: the flight ends in the unlock and
 * its sound, then a shake, then the key vanishes. With no such floor, it vanishes at once.
 */
#include "game/tower/occupants/ObjectKeyTH.h"

#include "engine/animation/Tween.h"
#include "engine/render/Image.h"
#include "engine/ui/IdleMotions.h"
#include "game/common/AudioManager.h"
#include "game/tower/board/FloorNode.h"
#include "game/tower/hero/BluePlayer.h"

namespace vex {
namespace {

constexpr int kFlightOrder = 3;

} // namespace

VEX_COMPONENT(ObjectKeyTH);

// For "object-key-blue" the last hyphen is at 10, so the cut starts at 11. Without a hyphen, npos
// + 1 wraps to 0 and the whole string comes back.
std::string ObjectKeyTH::ColorOf(const std::string& keyType) {
    return keyType.substr(keyType.rfind('-') + 1);
}

void ObjectKeyTH::Describe(Fields& fields) {
    MapObject::Describe(fields);
    fields("effect", _effect);
    fields("image", _image);
}

void ObjectKeyTH::Init(const SlotConfig& config, Color textHealthColor, int textPointLayer) {
    MapObject::Init(config, textHealthColor, textPointLayer);
    _keyType = config.type;
    // A colour without a sprite keeps the image that the key already has.
    if (const std::string sprite = "tower/objects/key-" + ColorOf(_keyType); Sprite::Exists(sprite))
        _image->sprite = Sprite::Named(sprite);
}

void ObjectKeyTH::DoAction(BluePlayer& player) {
    FloorNode* floor = player.FindFloorLocked(_keyType);
    Node& key = _image->Self();
    _effect->SetActive(false);
    key.Require<Bob>().SetEnabled(false);
    if (!floor) {
        Vanish(key);
        return;
    }
    // It goes with that floor from here on, since floors may collapse and slide while it flies.
    Self().SetParent(floor->Self());
    Self().order = kFlightOrder;
    // The image sits off its parent's origin, so the parent stops short by that scaled offset and
    // the image itself lands on the floor's origin. An offset of (0, 40) at scale 1 ends at (0,
    // -40).
    Tween::MoveLocal(Self(), -key.LocalPosition() * Self().Scale(), 0.75f)
        .OnComplete([this, floor, &key] {
            floor->Unlock();
            AudioManager::Instance().Play("unlock");
            Tween::ShakeRotation(key, 30, 0.5f, {.vibrato = 30}).OnComplete([this, &key] {
                Vanish(key);
            });
        });
}

} // namespace vex
