/*
 * Applies each object's number to the hero's power through an operation: gains go through Heal,
 * losses through GetDamage. The label is written when the object starts, after Init has read the
 * configuration. Gains stay visible while their picture shrinks away, whereas losses vanish at
 * once and leave a burst behind.
 */
#include "game/tower/occupants/Gates.h"

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/render/Image.h"
#include "engine/render/Label.h"
#include "game/common/AudioManager.h"
#include "game/config/StringExtensions.h"
#include "game/tower/hero/BluePlayer.h"

namespace vex {

// Only the classes at the ends of the hierarchy are listed; the others serve as their bases.
VEX_COMPONENT(ObjectWeapon);
VEX_COMPONENT(ObjectFood);
VEX_COMPONENT(ObjectShield);
VEX_COMPONENT(ObjectFlax);
VEX_COMPONENT(ObjectPillar);
VEX_COMPONENT(ObjectBoom);

void GainGate::Describe(Fields& fields) {
    MapObject::Describe(fields);
    fields("effect", _effect);
    fields("image", _image);
}

void GainGate::Give(BluePlayer& player, std::string_view operation) {
    player.Heal(Point(), operation);
    _effect->SetActive(true);
    // The number goes at once, while the picture is still to be animated away.
    ShowPoint(false);
}

void ObjectPlus::OnDisplay() {
    TextPoint().text = "+ " + StringExtensions::FormatBigNumber(Point(), ",");
}

void ObjectWeapon::Init(const SlotConfig& config, Color textHealthColor, int textPointLayer) {
    ObjectPlus::Init(config, textHealthColor, textPointLayer);
    const std::vector<std::string> words = Split(config.type, '-');
    // A type without a dash carries no number and keeps the plain sword.
    if (words.size() < 2)
        return;
    // In a type such as "name-5" the second word gives sword 5. Text that is no number becomes 0,
    // which falls outside the range and is logged like 1 or 16.
    if (const int index = ParseInt(words[1]).value_or(0);
        index >= kFirstSword && index <= kLastSword)
        _spriteIndex = index;
    else
        Log::Error("====NOTE FOR DESIGNER==== ObjectWeapon: JSON config set wrong weapon index");
}

void ObjectWeapon::OnDisplay() {
    ObjectPlus::OnDisplay();
    // With index 0 the picture stays as it was set up.
    if (_spriteIndex != 0)
        Picture().sprite = Sprite::Named("weapons/" + std::to_string(_spriteIndex));
}

void ObjectWeapon::DoAction(BluePlayer& player) {
    ObjectPlus::DoAction(player);
    // The power has already risen; the sword changes hands only when the picture is gone, 0.75 s
    // later.
    Vanish(Picture().Self(), [this, hero = Handle(&player)] { hero->ChangeWeapon(_spriteIndex); });
}

void ObjectMultiply::OnDisplay() {
    TextPoint().text = "x" + std::to_string(Point());
}

void ObjectMultiply::DoAction(BluePlayer& player) {
    Give(player, "x");
    Vanish(Picture().Self());
}

void LossGate::Describe(Fields& fields) {
    MapObject::Describe(fields);
    fields("burst", _burst);
}

void LossGate::Take(BluePlayer& player, std::string_view operation) {
    player.GetDamage(Point(), operation);
    SetActive(false);
    // Hung on the parent, because this object has just been hidden and would hide a child with it.
    _burst.Instantiate(*Self().Parent());
    AudioManager::Instance().Play(Sound());
}

void ObjectSubtract::OnDisplay() {
    TextPoint().text = "- " + StringExtensions::FormatBigNumber(Point(), ",");
}

void ObjectDivide::OnDisplay() {
    TextPoint().text = "÷ " + std::to_string(Point());
}

} // namespace vex
