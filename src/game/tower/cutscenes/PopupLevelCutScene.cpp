/*
 * Asks the player to fight or refuse, and passes the answer on as an event that CutSceneGirl
 * listens to.
 */
#include "engine/render/Image.h"
#include "game/common/AudioManager.h"
#include "game/common/Popup.h"
#include "game/hubs/GameController.h"
#include "game/state/model/TowerModel.h"
#include "game/tower/cutscenes/CutSceneController.h"

namespace vex {

/// The question in the boss girl's story: fight, or refuse. It has no other way out.
class PopupLevelCutScene : public Popup {
public:
    void Describe(Fields& fields) override {
        Popup::Describe(fields);
        fields("portrait", _portrait);
        fields.Handler("FightOnClick", this, &PopupLevelCutScene::FightOnClick);
        fields.Handler("RefuseOnClick", this, &PopupLevelCutScene::RefuseOnClick);
    }

private:
    // The portrait is chosen each time the popup is enabled. Skin 2 has its own, and every other
    // number shares the first.
    void OnEnabled() override {
        _portrait->sprite = Sprite::Named(TowerModel::skinBossGirl == 2 ? "tower/girl/portrait-2"
                                                                        : "tower/girl/portrait-1");
    }

    void FightOnClick() {
        CloseOnClick();
        GameController::PlayLevelCutSceneGirl();
    }

    // Does not close the popup itself: CutSceneGirl::OnKickHero does that on receiving the event.
    void RefuseOnClick() {
        AudioManager::Click();
        CutSceneController::KickHero();
    }

    Handle<Image> _portrait;
};

VEX_COMPONENT(PopupLevelCutScene);

} // namespace vex
