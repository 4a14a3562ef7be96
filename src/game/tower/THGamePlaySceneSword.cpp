/*
 * Carries the sword offer from its button to the hero. OfferSword draws a sword and gives it to
 * the button; a click then calls GameController::ShowUpgradePointChar, at once when the sword is
 * free and otherwise from the reward callback of a video. The scene's own ShowUpgradePointChar
 * sends the upgrade points to the sword and withdraws the button. The onUpgradePoint listener arms
 * the hero with the sword drawn earlier, so OfferSword has to run before it.
 */
#include "engine/core/Random.h"
#include "game/ads/AdsManager.h"
#include "game/common/AudioManager.h"
#include "game/hubs/GameController.h"
#include "game/state/model/TowerModel.h"
#include "game/tower/THGamePlayScene.h"
#include "game/tower/hero/BluePlayer.h"
#include "game/tower/hud/SwordButton.h"
#include "game/tower/hud/UpgradePoint.h"
#include "game/tower/occupants/Gates.h"
#include "game/tracking/TrackingManager.h"

namespace vex {
namespace {

bool IsSwordTutorial() {
    return TowerModel::levelPlaying == TowerModel::levelShowWatchAdSword;
}

// Once the flag is set, even the tutorial level asks for a video.
bool IsSwordFree() {
    return IsSwordTutorial() && !TowerModel::useTutSwordRewarded;
}

} // namespace

void THGamePlayScene::ListenForSwords() {
    Listen(GameController::onShowUpgradePointChar, &THGamePlayScene::ShowUpgradePointChar);
    Listen(GameController::onUpgradePoint, [this](int ratio) {
        s_player->ChangeWeapon(_spriteSword);
        s_player->UpgradePoint(ratio);
    });
    Listen(GameController::onUpgradeChooseYourWeapon, [](int point, int sword) {
        s_player->ChangeWeapon(sword);
        s_player->UpgradeChooseWeapon(point);
    });
}

void THGamePlayScene::OfferSword() {
    if (!TowerModel::IsShowUpgradePointMain())
        return;
    _spriteSword = Random::Range(ObjectWeapon::kFirstSword, ObjectWeapon::kLastSword + 1);
    _swordButton->Offer(_spriteSword, !IsSwordFree(), IsSwordTutorial());
}

void THGamePlayScene::WatchAdUpgradePointOnClick() {
    if (!AcceptClick() || _hasSword || _hasResult)
        return;
    if (IsSwordFree()) {
        GameController::ShowUpgradePointChar();
        return;
    }
    AdsManager::Instance().ShowVideoReward("ads-upgrade-point-char", [] {
        GameController::ShowUpgradePointChar();
        TrackingManager::WatchAdsGetSword();
    });
}

void THGamePlayScene::TutorialSwordRewardedOnclick() {
    AudioManager::Click();
    _swordButton->HideTutorial();
}

void THGamePlayScene::ShowUpgradePointChar() {
    // Set before the flight starts, so that another click meanwhile is ignored.
    _hasSword = true;
    _upgradePoint->MoveToTarget(_swordButton->Sword(), [this] { GiveInputBack(); });
    _swordButton->Withdraw();
}

} // namespace vex
