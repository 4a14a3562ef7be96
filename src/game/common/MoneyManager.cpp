/*
 * Displays the gold and diamond totals of MainModel and animates their growth. Money events call
 * UpdateMoneyBox, which writes the totals at once, while ShowMoneyBoxAnim and FlyIcons go through
 * CountUpBox, which counts from Box::shown to the total. That makes `shown` the state to watch: a
 * refresh sets it to the total and leaves a later count nothing to do.
 */
#include "game/common/MoneyManager.h"

#include "engine/animation/Tween.h"
#include "engine/core/Random.h"
#include "engine/render/Group.h"
#include "engine/render/Label.h"
#include "game/common/AudioManager.h"
#include "game/common/CountUp.h"
#include "game/config/StringExtensions.h"
#include "game/hubs/GameController.h"
#include "game/hubs/MainController.h"
#include "game/hubs/ShopTab.h"
#include "game/state/MainModel.h"
#include "game/state/Shared.h"
#include "game/tracking/TrackingManager.h"

namespace vex {

namespace {

/// Each stage of the flying icons: the scatter, the flight and the count.
constexpr float kStageSeconds = 0.5f;

// The returned function is called over many frames, so it holds a handle and checks it each time:
// the label may be gone before the count ends.
std::function<void(int)> ShownOn(Handle<Label> label) {
    return [label](int number) {
        if (label)
            label->text = StringExtensions::FormatBigNumber(number);
    };
}

} // namespace

VEX_COMPONENT(MoneyManager);

void MoneyManager::Box::Describe(Fields& fields) {
    fields("node", node);
    fields("text", text);
    fields("icon", icon);
    fields("btnAdd", btnAdd);
    fields("flyingIcon", flyingIcon);
    fields("landingSound", landingSound);
}

void MoneyManager::Describe(Fields& fields) {
    fields("gold", _gold);
    fields("diamond", _diamond);
    fields.Handler("AddGoldOnClick", this, &MoneyManager::AddGoldOnClick);
    fields.Handler("AddDiamondOnClick", this, &MoneyManager::AddDiamondOnClick);
}

void MoneyManager::OnCreated() {
    Singleton::OnCreated();
    Listen(MainController::onUpdateMoneyInfo, &MoneyManager::UpdateMoneyBox);
    Listen(GameController::onUpdateMoneyInfo, &MoneyManager::UpdateMoneyBox);
    // The lambda drops the event's list, which HideMoneyBox does not take.
    Listen(TutorialShared::onPlayMerge, [this](const std::vector<int>&) { HideMoneyBox(); });
    Listen(TutorialShared::onStopMerge, &MoneyManager::ShowMoneyBox);
    Listen(World::onSceneLoaded, &MoneyManager::OnSceneLoaded);
    UpdateMoneyBox();
}

void MoneyManager::OnSceneLoaded() {
    if (World::SceneName() == GameConstant::SCENE_GAME_TOWER_HERO)
        HideMoneyBox();
    else
        ShowMoneyBox();
    // Undoes what SetOpacity and DisableButtons may have left from the scene before.
    SetOpacity(1);
    EnableButtons();
}

int MoneyManager::TotalOf(const Box& box) const {
    // The box is told by its address, so pass _gold or _diamond itself. A copy of _gold would be
    // given the diamond total.
    return &box == &_gold ? MainModel::totalGold : MainModel::totalDiamond;
}

void MoneyManager::UpdateMoneyBox() {
    for (Box* box : {&_gold, &_diamond}) {
        box->shown = TotalOf(*box);
        box->text->text = StringExtensions::FormatBigNumber(box->shown);
    }
}

void MoneyManager::SetBoxesActive(bool active) {
    _gold.node->SetActive(active);
    _diamond.node->SetActive(active);
}

void MoneyManager::ShowMoneyBox() {
    SetBoxesActive(true);
    UpdateMoneyBox();
}

void MoneyManager::HideMoneyBox() {
    SetBoxesActive(false);
}

void MoneyManager::ShowMoneyBoxAnim() {
    // Unlike ShowMoneyBox this does not refresh the boxes, because that would set `shown` to the
    // total and there would be nothing left to count.
    SetBoxesActive(true);
    StartRoutine(CountUpBox(&_gold, 1));
    StartRoutine(CountUpBox(&_diamond, 1));
}

void MoneyManager::EnableButtons() {
    // The level must be above the threshold: with 5 configured, the buttons come on at level 6.
    // Below that they are left as they are, not switched off.
    if (MainModel::level <= MainModel::remoteConfigValue.levelUnlockFeatureShop)
        return;
    _gold.btnAdd->SetActive(true);
    _diamond.btnAdd->SetActive(true);
}

void MoneyManager::DisableButtons() {
    _gold.btnAdd->SetActive(false);
    _diamond.btnAdd->SetActive(false);
}

void MoneyManager::SetOpacity(float alpha) {
    Self().Require<Group>().alpha = alpha;
}

void MoneyManager::AddGoldOnClick() {
    AudioManager::Click();
    MainController::OpenPopup(PopupType::Shop, ShopTab::kGold);
    TrackingManager::ImpressionBtnAddCoin();
}

void MoneyManager::AddDiamondOnClick() {
    AudioManager::Click();
    MainController::OpenPopup(PopupType::Shop, ShopTab::kDiamonds);
    TrackingManager::ImpressionBtnAddDiamond();
}

void MoneyManager::PlayBonusGoldAnim(int nGolds) {
    StartRoutine(FlyIcons(&_gold, nGolds));
}

void MoneyManager::PlayBonusDiamondAnim(int nDiamonds) {
    StartRoutine(FlyIcons(&_diamond, nDiamonds));
}

void MoneyManager::PlayAnimIncreaseNumber(Label& label, int from, int to, int step,
                                          float duration) {
    StartRoutine(CountUpLabel(&label, from, to, step, duration));
}

Routine MoneyManager::CountUpLabel(Handle<Label> label, int from, int to, int step, float seconds) {
    co_await CountUp(from, to, step, seconds, ShownOn(label));
    // Runs even when `to` is not above `from` and CountUp showed nothing.
    UpdateMoneyBox();
}

Routine MoneyManager::CountUpBox(Box* box, float seconds) {
    const auto show = ShownOn(box->text);
    // The target is fixed here, when the count starts. If the total has dropped, say from 100 to
    // 80, CountUp shows nothing and the lines below write 80 directly.
    co_await CountUp(box->shown, TotalOf(*box), 1, seconds, show);
    // Only this box: the other one may be about to count from its old total.
    box->shown = TotalOf(*box);
    show(box->shown);
}

// The stages run one after another: an icon a frame, the rest of the scatter, the flight, then the
// count. At 60 frames a second, 30 icons take about 0.5 s to appear and the whole run about 2 s.
Routine MoneyManager::FlyIcons(Box* box, int count) {
    std::vector<Handle<Node>> icons;
    for (int i = 0; i < count; ++i) {
        Node& icon = box->flyingIcon.Instantiate(Self());
        const Vec2 offset{Random::Looks().Range(-90, 90), Random::Looks().Range(-45, 45)};
        // Relative, so the offset is added to the place where the icon was created.
        Tween::MoveAnchored(icon, offset, kStageSeconds).SetRelative();
        icons.emplace_back(&icon);
        co_await NextFrame();
    }
    // Lets the last icon finish its scatter, or two tweens would move it at once.
    co_await Seconds(kStageSeconds);
    // The flight uses local positions, so the box icon's world position is converted into this
    // node's space.
    const Vec2 landing = Self().ToWorld().Inverse().Point(box->icon->Position());
    for (Handle<Node> icon : icons)
        Tween::MoveLocal(icon, landing, kStageSeconds).OnComplete([icon] { icon->Destroy(); });
    co_await Seconds(kStageSeconds);
    // With a count of 0 or less there is no sound and no punch, but the box still counts up to its
    // total.
    if (!icons.empty()) {
        AudioManager::Instance().Play(box->landingSound);
        // Ends tweens left on the box icon by an earlier burst, so that two punches do not scale
        // it together.
        Tween::KillAll(box->icon, true);
        Tween::PunchScale(box->icon, Vec2(0.35f), kStageSeconds, 6);
    }
    co_await CountUpBox(box, kStageSeconds);
}

} // namespace vex
