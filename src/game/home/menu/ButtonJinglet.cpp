/*
 * Plays a one-time introduction of the skin button, in which its icon appears large at the centre,
 * waits in a light and then flies home. The store remembers that it was shown, and the button
 * hides when its skin is put on.
 */
#include "engine/animation/Tween.h"
#include "engine/storage/Store.h"
#include "game/common/PopupManager.h"
#include "game/home/menu/MenuRules.h"
#include "game/hubs/MainController.h"
#include "game/state/MainModel.h"

namespace vex {

/// The skin line's button. The first time, its icon shines in the middle of the screen and then
/// flies to its place.
class ButtonJinglet : public Component {
public:
    void Describe(Fields& fields) override {
        fields("childRect", _childRect);
        fields("light", _light);
        fields("introductionOrder", _introductionOrder);
    }

private:
    static constexpr char kIntroducedKey[] = "first_introduction_jinglet";
    static constexpr float kShineSeconds = 2;

    void OnCreated() override {
        Listen(MainController::onChangeSkin, [this] {
            if (MainModel::currentSkinType == SkinType::Jinglet)
                SetActive(false);
        });
    }

    void OnEnabled() override {
        if (!MenuRules::HasSkinButton() || Store::GetInt(kIntroducedKey) != 0)
            return;
        // Marked before the routine starts, so an introduction that is cut short does not play
        // again at the next enabling.
        Store::SetInt(kIntroducedKey, 1);
        StartRoutine(Introduce());
    }

    Routine Introduce() {
        _childRect->SetActive(false);
        co_await Seconds(0.1f);
        // Waits until no popup is open, so that the icon does not shine behind one.
        co_await Until([] { return PopupManager::nPopupOpening() <= 0; });
        Tween::KillAll(_childRect);
        _childRect->order = _introductionOrder;
        _childRect->SetScale(2);
        // Placed while still hidden, so that it is not seen jumping from its place.
        _childRect->SetPosition(Self().Parent()->WorldRect().Center());
        _childRect->SetActive(true);
        _light->SetActive(true);
        // The light shines for 2 seconds, then the icon takes 1 second to reach local zero, its
        // place in the button. The drawing order is given back only on arrival.
        Tween::MoveLocal(_childRect, {}, 1)
            .SetEase(Ease::InBack)
            .SetDelay(kShineSeconds)
            .SetUnscaled()
            .OnStart([this] { _light->SetActive(false); })
            .OnComplete([this] { _childRect->order.reset(); });
        // Has the same delay and length as the flight, so the icon shrinks from 2 to 1 on the way.
        Tween::Scale(_childRect, 1, 1).SetDelay(kShineSeconds).SetUnscaled();
    }

    Handle<Node> _childRect;
    Handle<Node> _light;
    /// Lifts the icon over the camp while it is away from its place.
    int _introductionOrder = 0;
};

VEX_COMPONENT(ButtonJinglet);

} // namespace vex
