/*
 * Decides which menu buttons are seen and which carry a notice. Visibility comes from `MenuRules`,
 * checked at the start and again when a feature unlocks; notices are set once at the start and
 * then renewed by the events that can change them. It also runs the wait for a new boss attempt as
 * a routine, whose start and length `BossAttempts` keeps in the store.
 */
#include "game/home/menu/MainUI.h"

#include "engine/animation/Rig.h"
#include "game/home/countdown/BossAttempts.h"
#include "game/home/menu/ButtonMission.h"
#include "game/home/menu/MenuRules.h"
#include "game/hubs/MainController.h"
#include "game/state/Cooldowns.h"
#include "game/state/MainModel.h"
#include "game/state/MissionManager.h"

namespace vex {

using enum FeatureType;

VEX_COMPONENT(MainUI);

void MainUI::Describe(Fields& fields) {
    // These lines also create the map's entries. The loops below and `PointerTarget` know just the
    // features named here, and a new button has to be added here before `Noti` can use it.
    fields("btnLevelInfo", _buttons[LevelInfo]);
    fields("btnBarrack", _buttons[Barrack]);
    fields("btnCamp", _buttons[Camp]);
    fields("btnShop", _buttons[Shop]);
    fields("btnSpin", _buttons[Spin]);
    fields("btnDailyReward", _buttons[DailyReward]);
    fields("btnMission", _buttons[Mission]);
    fields("btnTroopsBook", _buttons[Book]);
    fields("btnTower", _buttons[Tower]);
    fields("btnBossFight", _buttons[BossFight]);
    fields("btnIdleReward", _buttons[IdleReward]);
    fields("btnJingletPack", _btnJingletPack);
}

void MainUI::OnCreated() {
    Listen(MainController::onUnlockNewFeature, &MainUI::ShowButtons);
    Listen(MainController::onSpinAvailable, &MainUI::CheckNotiSpin);
    Listen(MainController::onUpdateMoneyInfo, &MainUI::CheckNotiCamp);
    // The lambda drops the event's argument, which the check does not need.
    Listen(MainController::onRecruitNewUnit, [this](int) { CheckNotiBarrack(); });
    Listen(MainController::onChangeBarrack, &MainUI::CheckNotiBarrack);
    Listen(MainController::onMergeUnit, &MainUI::CheckNotiBarrack);
    Listen(MainController::onUpdateBossAttemptEvent, &MainUI::OnUpdateBossAttempt);
    Listen(MainController::onClaimMissionReward, [this](int) { CheckNotiMission(); });
    Listen(MainController::onClaimPassReward, &MainUI::CheckNotiMission);
}

void MainUI::OnStarted() {
    if (MainModel::IsTabletScreen())
        _buttons[Mission]->SetAnchoredPosition({0, -20});
    // Hides what is not yet unlocked; the notices are still set on hidden buttons, so they are
    // right when a button appears.
    HideButtons();
    CheckNoti();
    UpdateButtons();
}

Node* MainUI::PointerTarget(FeatureType feature) const {
    // Heroes are raised in the book.
    const auto button = _buttons.find(feature == Hero ? Book : feature);
    if (button == _buttons.end())
        return nullptr;
    if (feature != IdleReward)
        return button->second;
    // For the idle reward the target is the rig inside the button, or null if it has none.
    const Rig* mine = button->second->GetInChildren<Rig>();
    return mine ? &mine->Self() : nullptr;
}

void MainUI::HideButtons() {
    // Only ever hides, as `ShowButtons` only ever shows, so an unlock cannot take a button away.
    for (const auto& [feature, button] : _buttons)
        if (!MenuRules::HasButton(feature))
            button->SetActive(false);
    if (!MenuRules::HasSkinButton())
        _btnJingletPack->SetActive(false);
}

void MainUI::ShowButtons() {
    for (const auto& [feature, button] : _buttons)
        if (MenuRules::HasButton(feature))
            button->SetActive(true);
    if (MenuRules::HasSkinButton())
        _btnJingletPack->SetActive(true);
}

void MainUI::UpdateButtons() {
    if (MainModel::remoteConfigValue.setupButtonDailyMain)
        return;
    Node& boss = *_buttons[BossFight];
    // Moves the boss button into the daily reward's column and keeps its own height.
    boss.SetAnchoredPosition(
        {_buttons[DailyReward]->AnchoredPosition().x, boss.AnchoredPosition().y});
}

void MainUI::Noti(FeatureType feature, bool on) {
    // Each button that gets a notice needs a child named "icon-notice".
    _buttons[feature]->At("icon-notice").SetActive(on);
}

void MainUI::CheckNoti() {
    CheckNotiCamp();
    CheckNotiBarrack();
    CheckNotiSpin();
    CheckNotiDailyReward();
    CheckNotiMission();
    CheckNotiShop();
    CheckNotiTroopsBook();
}

void MainUI::CheckNotiCamp() {
    NotiCamp(MenuRules::CampHasNews());
}

void MainUI::CheckNotiBarrack() {
    NotiBarrack(MainModel::IsNoticeBarrack());
}

void MainUI::CheckNotiSpin() {
    // The waits are brought up to date first, or a wheel that has just become free could be
    // missed.
    Cooldowns::CatchUpSpins();
    NotiSpin(MenuRules::SpinHasNews());
}

void MainUI::CheckNotiDailyReward() {
    NotiDailyReward(!MainModel::checkedIn);
}

void MainUI::CheckNotiShop() {
    NotiShop(MenuRules::ShopHasNews());
}

void MainUI::CheckNotiTroopsBook() {
    NotiTroopsBook(MenuRules::BookHasNews());
}

void MainUI::CheckNotiMission() {
    // A waiting pass reward lights the notice and also changes the button's look; a completed
    // mission lights the notice alone.
    const bool hasPassReward = MissionManager::HaveMissionLevelPass();
    NotiMission(hasPassReward || MissionManager::HaveMissionCompleted());
    ButtonMission& button = _buttons[Mission]->Require<ButtonMission>();
    if (hasPassReward)
        button.DisplayUIClaimLevelPass();
    else
        button.HideUIClaimLevelPass();
}

void MainUI::OnUpdateBossAttempt() {
    const bool hasAttempt = MainModel::attemptBossTurnLeft > 0;
    NotiBossFight(hasAttempt);
    // The event may come again while the wait runs; a second routine would give a second attempt
    // for the same wait.
    if (!hasAttempt && !_bossRefill.IsRunning())
        _bossRefill = StartRoutine(ScheduleBossAttemptCD());
}

Routine MainUI::ScheduleBossAttemptCD() {
    // Leaves a stored wait as it is, so one begun in an earlier session goes on from there.
    BossAttempts::StartRefill();
    // The clock decides when the wait ends and the second is only the pace of asking. A wait that
    // ran out while the game was closed skips the loop and gives its attempt at once.
    while (BossAttempts::RefillRemaining() > 0)
        co_await Seconds(1);
    BossAttempts::FinishRefill();
}

} // namespace vex
