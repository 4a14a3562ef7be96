/*
 * Shows progress through a cycle of levels as a percentage and as the height of a mask. The order
 * of calls matters: OnCreated takes the old percentage from the stored level, UpdateUI then works
 * out the new one and overwrites that level, and the cut scene's event counts from old to new.
 */
#include "game/tower/screens/ProcessUnlockBossGirl.h"

#include "engine/animation/Rig.h"
#include "engine/core/Numbers.h"
#include "engine/render/Label.h"
#include "game/common/SkinExtensions.h"
#include "game/state/model/TowerModel.h"
#include "game/tower/cutscenes/CutSceneController.h"

namespace vex {

VEX_COMPONENT(ProcessUnlockBossGirl);

void ProcessUnlockBossGirl::Describe(Fields& fields) {
    fields("maxProcess", _maxProcess);
    fields("skeleton", _skeleton);
    fields("shadow", _shadow);
    fields("mask", _mask);
    fields("text", _text);
}

void ProcessUnlockBossGirl::OnCreated() {
    _oldPercent = PercentAt(TowerModel::processBossGirl);
    Listen(CutSceneController::onLoadAnimProcessCollectionGirl,
           &ProcessUnlockBossGirl::OnAnimLoadProcess);
}

void ProcessUnlockBossGirl::UpdateUI(int skin, int level) {
    _skin = skin;
    for (Rig* figure : {_skeleton, _shadow})
        SkinExtensions::SetSkin(*figure, std::to_string(skin));
    // Measured after the skin is set, since the bounds can differ from skin to skin.
    _height = _skeleton->Bounds().max.y;
    _percent = PercentAt(level);
    ShowPercent(static_cast<float>(_oldPercent));
    TowerModel::UpdateProcessBossGirl(level);
}

void ProcessUnlockBossGirl::OnAnimLoadProcess() {
    // A finished cycle wraps to 0: with a cycle of 5, going from level 9 to 10 turns 80 into 0.
    // The count then runs from 80 to 100, and the skin is recorded when it ends.
    const bool full = _percent == 0;
    CountPercent(_oldPercent, full ? 100 : _percent).OnComplete([this, full] {
        if (full)
            TowerModel::currentSkinBossGirl = _skin;
    });
}

void ProcessUnlockBossGirl::OnResetProcess() {
    CountPercent(100, 0);
}

void ProcessUnlockBossGirl::UpdateProcess(float value) {
    _mask->SetSize({_mask->Size().x, _height * (1 - value)});
}

Tween ProcessUnlockBossGirl::CountPercent(int from, int to) {
    return Tween::Value(this, static_cast<float>(from), static_cast<float>(to), 1,
                        [this](float percent) { ShowPercent(percent); })
        .SetEase(Ease::Linear);
}

int ProcessUnlockBossGirl::PercentAt(int level) const {
    // Level 7 in a cycle of 5 gives 2 * 100 / 5 = 40. Multiplying before the division keeps the
    // integer result from dropping to 0. The cycle must not be 0.
    return level % _maxProcess * 100 / _maxProcess;
}

void ProcessUnlockBossGirl::ShowPercent(float percent) {
    // At 40 percent, 0.6 of her stays in shadow and the mask gets 0.4 of her height.
    UpdateProcess(1 - percent / 100);
    _text->text = std::to_string(Truncate(percent)) + "%";
}

} // namespace vex
