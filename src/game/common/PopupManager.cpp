/*
 * Opens and closes popups on events from the two hubs. An opening finds or builds the node, stores
 * the data, activates the node and then animates its content as the `PopupStyle` says. A closing
 * plays the motion back and deactivates the node at its end, after which `FinishClosing` may open
 * what is queued and then settles the controls. While the hold timer runs, openings collect in
 * `_held` instead.
 */
#include "game/common/PopupManager.h"

#include "engine/animation/Tween.h"
#include "engine/core/Log.h"
#include "engine/render/Group.h"
#include "engine/render/Renderer.h"
#include "game/common/AudioManager.h"
#include "game/common/MoneyManager.h"
#include "game/common/PopupStyle.h"
#include "game/hubs/GameController.h"
#include "game/hubs/MainController.h"
#include "game/state/Shared.h"
#include "game/state/model/ScreenModel.h"

#include <algorithm>

namespace vex {

namespace {

constexpr float kSeconds = 0.25f;
constexpr float kCampReturnSeconds = 0.15f;
constexpr float kBarrackStartY = -480;
constexpr float kBarrackGoneY = -700;
constexpr float kCampRaisedY = 240;

void SuspendMergeHint() {
    ScreenModel::ishandGuideShow = false;
    MainController::OnStopGuideHand();
}

// Closes without a tween, so there is no moment in which input has to be blocked. It leaves the
// queues alone, which no `Immediate` row of the style table asks to drain.
void CloseAtOnce(Node& popup) {
    popup.SetActive(false);
    Renderer::onLayerClosed.Raise();
    // The popup is inactive by now and no longer counts itself, so anything above 0 is another
    // popup, shown or held.
    if (PopupManager::nPopupOpening() > 0) {
        SuspendMergeHint();
        return;
    }
    MoneyManager::Instance().EnableButtons();
    MainController::OnStartGuideHand();
    ScreenModel::ishandGuideShow = true;
}

/// Opens the first of each kind that waits; those popups show the rest themselves.
void DrainQueues() {
    using Hub = MainController;
    Hub::OpenNextPopup(PopupType::UnlockUnit, Hub::unitUnlockQueue);
    Hub::OpenNextPopup(PopupType::ChestLevelProgressReward, Hub::levelProgressConfigsQueue);
    Hub::OpenNextPopup(PopupType::Congratulation, Hub::listRewardConfigQueue);
    if (PopupUnlockNewHeroShared::hasHeroUnlock)
        Hub::OpenPopup(PopupType::UnlockHero);
}

} // namespace

VEX_COMPONENT(PopupManager);

void PopupManager::Describe(Fields& fields) {
    fields("blockInput", _blockInput);
    fields("camp", _camp);
    fields("bg", _bg);
    fields("mainUI", _mainUI);
}

// The newest manager becomes the one that the static functions work on. The events of both hubs
// lead to the same two methods.
void PopupManager::OnCreated() {
    _instance = this;
    Listen(MainController::openPopupEvent, &PopupManager::OpenPopup);
    Listen(GameController::openPopupEvent, &PopupManager::OpenPopup);
    Listen(MainController::closePopupEvent, &PopupManager::ClosePopup);
    Listen(GameController::closePopupEvent, &PopupManager::ClosePopup);
}

int PopupManager::nPopupOpening() {
    if (!_instance)
        return 0;
    // Held popups count as open, so closing one while others wait does not give the controls back
    // in between.
    const auto open = std::ranges::count_if(_instance->Self().Children(), &Node::ActiveSelf);
    return static_cast<int>(open + std::ssize(_instance->_held));
}

Node* PopupManager::Find(PopupType type) const {
    const std::vector<Node*>& popups = Self().Children();
    const auto found = std::ranges::find(popups, ToString(type), &Node::name);
    return found == popups.end() ? nullptr : *found;
}

Node& PopupManager::FindOrBuild(const PopupStyle& style) {
    if (Node* popup = Find(style.type))
        return *popup;
    Node& popup = Template::Load(std::string("popups/") + style.templateName).Build(Self());
    // This name is the key by which `Find` meets the node at the next opening, and what
    // `Popup::Type` parses.
    popup.name = ToString(style.type);
    return popup;
}

void PopupManager::OpenPopup(PopupType type, const PopupData& data) {
    // The request is kept with its own copy of the data. Its style is looked up only when
    // `OpenHeld` replays it.
    if (_hold.IsActive()) {
        _held.emplace_back(type, data);
        return;
    }
    const PopupStyle* style = PopupStyle::Of(type);
    if (!style) {
        Log::Error("===========PopupManager: PopupType is not set");
        return;
    }
    Node& popup = FindOrBuild(*style);
    // Activation below runs `OnEnabled`, where `Popup::Data` reads this slot. Set any later, it
    // would still hold what an earlier popup left.
    popupData = data;
    popup.MoveToFront();
    popup.SetActive(true);
    // The node "content" is looked up for animated popups only, so an `Immediate` one can do
    // without it.
    if (style->motion != PopupMotion::Immediate)
        AnimateOpening(*style, popup.At("content"));
    MoneyManager::Instance().DisableButtons();
    SuspendMergeHint();
}

// The rest scale is set before any motion is chosen, because `Appear` and `Slide` stay at it, and
// because an earlier closing may have shrunk the content to 0.
void PopupManager::AnimateOpening(const PopupStyle& style, Node& content) {
    content.SetScale(style.RestScale(content));
    // The battle may be paused, which would hold the cheat popup at no size.
    const bool paused = style.type == PopupType::Cheat && World::SceneName() == "InGame";
    if (style.motion == PopupMotion::Appear || paused)
        return;
    AudioManager::Instance().Play("popup-open");
    if (style.motion == PopupMotion::Slide) {
        SlideIn(content);
        return;
    }
    // A `Setting` popup on a canvas that keeps its height grows from 0 to 0.85 in 0.25 seconds,
    // overshooting a little on the way because of `OutBack`.
    content.SetScale(0);
    Tween::Scale(content, style.RestScale(content), style.growSeconds).SetEase(Ease::OutBack);
}

// The content starts at -480 and rises to 0 while the camp and the background rise to 240 in the
// same 0.25 seconds. Either of these may be missing from the scene.
void PopupManager::SlideIn(Node& content) {
    ShowMainUI(false);
    content.SetAnchoredPosition({content.AnchoredPosition().x, kBarrackStartY});
    Tween::MoveAnchoredY(content, 0, kSeconds);
    for (Node* raised : {_camp, _bg})
        if (raised)
            Tween::MoveAnchoredY(raised, kCampRaisedY, kSeconds);
}

void PopupManager::SlideOut(const PopupStyle& style, Node& popup) {
    for (Node* raised : {_camp, _bg}) {
        if (raised && _camp) {
            // The rise may still be running if the popup is closed quickly, and would pull against
            // the way back.
            Tween::KillAll(raised);
            Tween::MoveAnchoredY(raised, 0, kCampReturnSeconds);
        }
    }
    // Capturing `style` by reference relies on styles living in the static table, which outlasts
    // the tween.
    Tween::MoveAnchoredY(popup.At("content"), kBarrackGoneY, kSeconds).OnComplete([this, &style] {
        if (_mainUI)
            Log::Info("Set Enable mainUI!!");
        ShowMainUI(true);
        FinishClosing(style);
    });
}

// The main UI is hidden through its group's alpha and input flags, so its node stays active. The
// group is added on first use, and the money display takes the same opacity. Without a main UI
// nothing happens.
void PopupManager::ShowMainUI(bool shown) {
    if (!_mainUI)
        return;
    Group& group = _mainUI->Get<Group>() ? _mainUI->Require<Group>() : _mainUI->Add<Group>();
    group.alpha = shown ? 1 : 0;
    group.interactable = group.blocksPointer = shown;
    MoneyManager::Instance().SetOpacity(group.alpha);
}

// A second call restarts the timer, so the hold lasts `seconds` from the latest call. What is
// already held stays in the list.
void PopupManager::HoldOpenings(float seconds) {
    _hold.Kill();
    _hold = Tween::Delay(this, seconds, [this] { OpenHeld(); });
}

void PopupManager::OpenHeld() {
    // The list is emptied before the first popup opens, so none is counted twice, and a hook that
    // leads to new held entries does not disturb this loop.
    for (const auto& [type, data] : std::exchange(_held, {}))
        OpenPopup(type, data);
}

void PopupManager::ClosePopup(PopupType type) {
    // A popup that is closed while it is still held must not appear when the hold ends.
    std::erase_if(_held, [type](const auto& held) { return held.first == type; });
    const PopupStyle* style = PopupStyle::Of(type);
    if (!style)
        return;
    Node& popup = FindOrBuild(*style);
    popupData = {};
    if (style->motion == PopupMotion::Immediate) {
        CloseAtOnce(popup);
    } else if (style->motion == PopupMotion::Slide) {
        SlideOut(*style, popup);
    } else {
        _blockInput->SetActive(true);
        Tween::Scale(popup.At("content"), 0, kSeconds)
            .SetEase(Ease::InBack)
            .OnComplete([this, style] { FinishClosing(*style); });
    }
}

// The order matters: the popup goes inactive first so that it no longer counts as open, and the
// queues drain before `RestoreControls`, so that a popup opened from them keeps the controls off.
void PopupManager::FinishClosing(const PopupStyle& style) {
    // `Find` cannot miss here, since `ClosePopup` has been through `FindOrBuild` before starting
    // the tween that ends in this call.
    Find(style.type)->SetActive(false);
    Renderer::onLayerClosed.Raise();
    _blockInput->SetActive(false);
    if (style.drains)
        DrainQueues();
    RestoreControls();
}

void PopupManager::RestoreControls() {
    if (nPopupOpening() > 0 || TutorialShared::isOn) {
        MainController::OnStopGuideHand();
        return;
    }
    MoneyManager::Instance().EnableButtons();
    ScreenModel::ishandGuideShow = true;
    MainController::OnStartGuideHand();
}

} // namespace vex
