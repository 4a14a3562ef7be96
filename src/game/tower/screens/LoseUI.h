#pragma once

#include "game/tower/screens/ResultScreen.h"

namespace vex {

/// The tower's lose screen: home and a skip for an ad at once, a replay after a pause.
class LoseUI : public ResultScreen {
public:
    void Describe(Fields& fields) override;

private:
    void OnStarted() override;
    void HomeOnClick();
    void ReplayOnClick();
    void SkipLevelOnClick();
    void FadeAndReload();
    void FadeOut(Callback then);

    float _fadeDuration = 0.4f;
    Handle<Node> _btnReplay;
};

} // namespace vex
