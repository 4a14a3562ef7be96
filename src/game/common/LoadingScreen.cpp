/*
 * Runs the animated change from one scene to the next. A GameController event reaches TransiteOut,
 * which blocks input and plays a clip; the clip calls back a LoadScene handler by name, and
 * LoadAfterPause then waits, shrinks the circle and loads the scene. An active _blockInput marks a
 * transition out as running, and nothing here switches it off again.
 */
#include "game/common/LoadingScreen.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/animation/Tween.h"
#include "engine/scene/World.h"
#include "game/common/LoadingTips.h"
#include "game/hubs/GameController.h"
#include "game/state/model/ScreenModel.h"

namespace vex {

VEX_COMPONENT(LoadingScreen);

void LoadingScreen::Describe(Fields& fields) {
    fields("anim", _anim);
    fields("circle", _circle);
    fields("blockInput", _blockInput);
    fields.Handler("LoadSceneGame", this, &LoadingScreen::LoadSceneGame);
    fields.Handler("LoadSceneGameTH", this, &LoadingScreen::LoadSceneGameTH);
    fields.Handler("LoadSceneHome", this, &LoadingScreen::LoadSceneHome);
}

void LoadingScreen::OnCreated() {
    Listen(GameController::onLoadSceneHome, &LoadingScreen::TransiteOutHome);
    Listen(GameController::onLoadSceneGame, &LoadingScreen::TransiteOutGame);
    Listen(GameController::onLoadSceneGameTH, &LoadingScreen::TransiteOutGameTH);
}

void LoadingScreen::TransiteIn() {
    // Once a transition out has begun, the "in" clip must not replace its clip, or the handler
    // that loads the scene might not be called.
    if (!_blockInput->ActiveSelf())
        _anim->Play(GameConstant::ANIM_SCENE_TRANSITION_IN);
}

void LoadingScreen::TransiteOutGame() {
    TransiteOut(GameConstant::ANIM_SCENE_TRANSITION_OUT_GAME);
}

void LoadingScreen::TransiteOutGameTH() {
    TransiteOut(GameConstant::ANIM_SCENE_TRANSITION_OUT_GAME_TH);
}

void LoadingScreen::TransiteOutHome() {
    TransiteOut(GameConstant::ANIM_SCENE_TRANSITION_OUT_HOME);
}

void LoadingScreen::TransiteOut(const char* clip) {
    if (_blockInput->ActiveSelf())
        return;
    // LoadingTips reads this index when it is enabled, so the new tip is drawn before the clip
    // starts.
    ScreenModel::randomTips =
        LoadingTips::DrawOtherTip(ScreenModel::randomTips, LoadingTips::TipsListCount());
    _anim->Play(clip);
    // LoadAfterPause shrinks the circle to 0, so each transition starts it from full size.
    _circle->SetScale(1);
    _blockInput->SetActive(true);
}

void LoadingScreen::LoadAfterPause(const char* scene) {
    World::PrepareScene(scene);
    // The lambdas keep the pointer and not the text, so `scene` must stay valid for the 1.25 s of
    // pause and shrinking. The handlers pass GameConstant names.
    After(1, [this, scene] {
        Tween::Scale(_circle, 0, 0.25f).OnComplete([scene] { World::LoadScene(scene); });
    });
}

} // namespace vex
