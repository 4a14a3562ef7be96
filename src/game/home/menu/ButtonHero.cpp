/*
 * Draws the chosen hero's rig on the menu button and opens the hero popup on a click. The button
 * hides itself while no hero is unlocked, and the unlock event brings it back.
 */
#include "engine/animation/Rig.h"
#include "game/common/AudioManager.h"
#include "game/hubs/MainController.h"
#include "game/state/MainModel.h"

namespace vex {

/// Shows the chosen hero and opens the choice of heroes. It appears with the first of them.
class ButtonHero : public Component {
public:
    void Describe(Fields& fields) override {
        fields("skeleton", _skeleton);
        fields.Handler("OpenOnClick", this, &ButtonHero::OpenOnClick);
    }

private:
    void OnCreated() override {
        Listen(MainController::changeHero, &ButtonHero::UpdateSkeleton);
        // Registered at creation and not on enabling, so that the button can hear the unlock that
        // has to show it.
        Listen(MainController::unlockHero, [this] {
            SetActive(true);
            UpdateSkeleton();
        });
    }

    void OnStarted() override {
        // The picture is left alone while there is no unlocked hero to show.
        if (MainModel::heroUnlocked.Entries().empty())
            SetActive(false);
        else
            UpdateSkeleton();
    }

    void UpdateSkeleton() {
        const HeroConfig& hero = MainModel::heroConfig.GetHero(MainModel::heroData);
        _skeleton->SetData(RigData::Named(hero.uiAnimation));
    }

    void OpenOnClick() {
        AudioManager::Click();
        MainController::OpenPopup(PopupType::ChooseHero);
    }

    Handle<Rig> _skeleton;
};

VEX_COMPONENT(ButtonHero);

} // namespace vex
