#pragma once

#include "engine/scene/Component.h"

namespace vex {

class Image;
class Label;
class LoadingScreen;
class MainUI;
class Tutorial;

/// The home screen. It pays what the last battle left, runs the arrival sequence, and answers the
/// menu's buttons: those that set out for a fight and those that open a popup.
class MainScene : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;
    void OnApplicationPause(bool paused) override;

    void ShowDeployUI();
    void HideDeployUI();
    void ShowTutorialMergeUI();
    void HideTutorialMergeUI();
    void ShowBlackPanel(const char* text);
    void BackOnClick();

    // Setting out
    void LevelInfoOnClick();
    void RefuseEmptyCamp();
    void LevelBossOnClick();
    void LevelBossOnClickWatchAds();
    void LevelTHInfoOnClick();
    void StartLevel();
    void TransiteToTowerHeroMode();

    // Popups. Those that may start a tutorial step of their own end the pointer first.
    void SettingOnClick();
    void IdleRewardOnClick();
    void BarrackOnClick();
    void CampOnClick();
    void ShopOnClick();
    void SpinOnClick();
    void DailyRewardOnClick();
    void TroopsBookOnClick();
    void MissionOnClick();
    void SkinOnClick();
    void StopPointer();

    Handle<Label> _textLevel;
    Handle<MainUI> _mainUI;
    /// Darkens all but the camp while a troop is deployed and during the first merge.
    Handle<Node> _blackPanel;
    Handle<Tutorial> _tutorial;
    Handle<LoadingScreen> _mask;
    Handle<Image> _backgroundImage;
    Handle<Node> _levelInfoButtonRect;
};

} // namespace vex
