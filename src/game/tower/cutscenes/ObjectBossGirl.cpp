/*
 * Plays the boss girl's animations, adding one shared suffix to their names. InitUi picks her
 * figure, and ShowWear changes the suffix for whatever is performed afterwards.
 */
#include "game/tower/cutscenes/ObjectBossGirl.h"

#include "engine/animation/Rig.h"
#include "game/common/SkinExtensions.h"
#include "game/config/names/Animations.h"

namespace vex {

VEX_COMPONENT(ObjectBossGirl);

void ObjectBossGirl::Describe(Fields& fields) {
    fields("skeleton", _skeleton);
    fields("skeletonDataTornShirt", _skeletonDataTornShirt);
}

void ObjectBossGirl::InitUi(int skin) {
    constexpr int tornSkin = 2;
    if (skin == tornSkin)
        _skeleton->SetData(_skeletonDataTornShirt);
    // The skin is looked up by its number as text, and has to follow the change of data it belongs
    // to.
    SkinExtensions::SetSkin(*_skeleton, std::to_string(skin));
}

void ObjectBossGirl::StandAt(float x) {
    Self().SetAnchoredPosition({x, Self().AnchoredPosition().y});
}

float ObjectBossGirl::Perform(const std::string& animation) {
    const float seconds = _skeleton->Play(animation + _suffix).Duration();
    _skeleton->Queue(GameConstant::ANIM_BOSS_GIRL_IDLE + _suffix, true);
    return seconds;
}

void ObjectBossGirl::ShowWear() {
    if (_skeleton->Data() == _skeletonDataTornShirt)
        _suffix = "_rachdo";
}

} // namespace vex
