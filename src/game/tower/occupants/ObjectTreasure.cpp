/*
 * Scales a chest by the gold it holds and pays that gold when the hero acts on it. The money is
 * credited first, so the payout does not wait for the lid, the number or the sound.
 */
#include "game/tower/occupants/ObjectTreasure.h"

#include "engine/animation/Rig.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Label.h"
#include "game/hubs/MainController.h"
#include "game/state/MainModel.h"
#include "game/tower/Feedback.h"

namespace vex {
namespace {

constexpr float MIN_SIZE = 0.7f;
constexpr float MAX_SIZE = 1.0f;

} // namespace

VEX_COMPONENT(ObjectTreasure);

float ObjectTreasure::GetSize(int point) {
    // 20 or less gives 0.7, 110 gives 90 / 600 + 0.7 = 0.85, and from 200 up the scale stays at 1.
    return std::clamp((static_cast<float>(point) - 20) / 600 + MIN_SIZE, MIN_SIZE, MAX_SIZE);
}

void ObjectTreasure::Describe(Fields& fields) {
    MapObject::Describe(fields);
    fields("skeleton", _skeleton);
    fields("audio", _audio);
}

void ObjectTreasure::OnDisplay() {
    TextPoint().text = "+ " + std::to_string(Point());
    _skeleton->Self().SetScale(GetSize(Point()));
}

void ObjectTreasure::DoAction(BluePlayer&) {
    MainController::GainMoney(Point(), 0, "treasure", CostCenterSourceType::free);
    _skeleton->Play(GameConstant::ANIM_CHEST_OPEN).OnComplete([this] {
        _skeleton->SetActive(false);
    });
    After(0.25f, [this] {
        ShowPoint(true);
        if (MainModel::soundState == 1)
            _audio->PlayOneShot();
        Feedback::Vibrate();
    });
}

} // namespace vex
