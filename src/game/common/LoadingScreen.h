#pragma once

#include "engine/scene/Component.h"
#include "game/config/GameConstant.h"

namespace vex {

class ClipPlayer;

/// A scene's transition overlay, the template `common/transition`. It covers the scene and loads
/// the next one when `GameController` asks. A transition cannot be cancelled or redirected.
class LoadingScreen : public Component {
public:
    void Describe(Fields& fields) override;

    /// Uncovers the scene, which calls this as it starts.
    void TransiteIn();
    void TransiteOutGame();
    void TransiteOutGameTH();
    void TransiteOutHome();

private:
    void OnCreated() override;
    void TransiteOut(const char* clip);
    // Each "out" clip calls one of these when it has covered the scene.
    void LoadSceneGame() { LoadAfterPause(GameConstant::SCENE_GAME); }
    void LoadSceneGameTH() { LoadAfterPause(GameConstant::SCENE_GAME_TOWER_HERO); }
    void LoadSceneHome() { LoadAfterPause(GameConstant::SCENE_HOME); }
    void LoadAfterPause(const char* scene);

    Handle<ClipPlayer> _anim;
    Handle<Node> _circle;
    Handle<Node> _blockInput;
};

} // namespace vex
