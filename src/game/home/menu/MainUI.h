#pragma once

#include "engine/scene/Component.h"
#include "game/config/Enums.h"

#include <map>

namespace vex {

/// The home screen's menu: it shows each feature's button once that is unlocked, keeps their
/// notice dots up to date and refills the boss attempts.
class MainUI : public Component {
public:
    void Describe(Fields& fields) override;

    /// What the tutorial's hand points at for that feature, or null.
    Node* PointerTarget(FeatureType feature) const;

    void NotiBarrack(bool on) { Noti(FeatureType::Barrack, on); }
    void NotiCamp(bool on) { Noti(FeatureType::Camp, on); }
    void NotiSpin(bool on) { Noti(FeatureType::Spin, on); }
    void NotiDailyReward(bool on) { Noti(FeatureType::DailyReward, on); }
    void NotiTroopsBook(bool on) { Noti(FeatureType::Book, on); }
    void NotiShop(bool on) { Noti(FeatureType::Shop, on); }
    void NotiMission(bool on) { Noti(FeatureType::Mission, on); }
    void NotiBossFight(bool on) { Noti(FeatureType::BossFight, on); }
    void HideNotiBarrack() { NotiBarrack(false); }

private:
    void OnCreated() override;
    void OnStarted() override;

    void HideButtons();
    void ShowButtons();
    void UpdateButtons();

    void Noti(FeatureType feature, bool on);
    void CheckNoti();
    void CheckNotiCamp();
    void CheckNotiBarrack();
    void CheckNotiSpin();
    void CheckNotiDailyReward();
    void CheckNotiMission();
    void CheckNotiShop();
    void CheckNotiTroopsBook();

    void OnUpdateBossAttempt();
    Routine ScheduleBossAttemptCD();

    std::map<FeatureType, Handle<Node>> _buttons;
    Handle<Node> _btnJingletPack;
    RoutineHandle _bossRefill;
};

} // namespace vex
