/*
 * Records the hero in heroConfig as unlocked, saves the game and shows the hero off in a looping
 * routine. On closing it looks for another hero who is due; if there is one, it puts that hero in
 * heroConfig and reopens itself. Only when none is left does it close, after starting the
 * tutorial's hint if CheckTutHero is false.
 */
#include "game/popups/unlock/PopupUnlockNewHero.h"

#include "engine/animation/Rig.h"
#include "engine/render/Label.h"
#include "game/common/AudioManager.h"
#include "game/hubs/MainController.h"
#include "game/popups/book/PopupTroopsBookShared.h"
#include "game/state/MainModel.h"

namespace vex {

VEX_COMPONENT(PopupUnlockNewHero);

void PopupUnlockNewHero::Describe(Fields& fields) {
    Popup::Describe(fields);
    fields("textUnitName", _textUnitName);
    fields("skeleton", _skeleton);
}

void PopupUnlockNewHero::OnEnabled() {
    hasHeroUnlock = false;
    if (!heroConfig)
        throw DataError("the hero notice was opened without a hero");
    const HeroClass hero = heroConfig->heroClass;
    _textUnitName->text = heroConfig->name;
    _skeleton->SetData(RigData::Named(heroConfig->uiAnimation));
    AudioManager::Instance().Play("conffetti");

    // This must happen before closing, since CloseOnClick passes heroUnlocked to the search for
    // the next hero.
    MainModel::heroUnlocked.AddIfAbsent(ToString(hero), 1);
    if (MainModel::heroData == HeroClass::None)
        MainModel::SetHero(hero);
    MainController::UnlockHero();
    MainModel::SaveGame();
    StartRoutine(ShowOff(hero));
}

// The hero comes by value, so the routine keeps its own even when CloseOnClick changes heroConfig.
Routine PopupUnlockNewHero::ShowOff(HeroClass hero) {
    for (;;) {
        co_await Frames(5);
        _skeleton->Play(hero == HeroClass::Leo ? "move" : "run", true);
        co_await Seconds(1);
        _skeleton->Play("attack", true);
        co_await Seconds(3);
    }
}

void PopupUnlockNewHero::CloseOnClick() {
    AudioManager::Click();
    if (const HeroConfig* next =
            MainModel::heroConfig.CheckLevelUnlockHero(MainModel::level, MainModel::heroUnlocked)) {
        heroConfig = next;
        hasHeroUnlock = true;
        Reopen({});
        return;
    }
    if (!PopupTroopsBookShared::CheckTutHero()) {
        PopupTroopsBookShared::inTutHero = true;
        MainController::PlayTutorialPointButtonFeature(FeatureType::Hero);
    }
    Close();
}

} // namespace vex
