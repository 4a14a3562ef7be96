#pragma once

#include "engine/scene/Singleton.h"

namespace vex {

class Label;

/// The gold and the diamonds at the top left of the screen, each with a "+" that opens the shop.
/// It follows the hubs' money events, and hides in the tower and during the merge tutorial.
class MoneyManager : public Singleton<MoneyManager> {
public:
    static constexpr const char* kTemplate = "common/money";

    void Describe(Fields& fields) override;

    /// Shows the model's totals at once.
    void UpdateMoneyBox();
    void ShowMoneyBox();
    void HideMoneyBox();
    /// Shows both boxes and counts them up to the model's totals over a second.
    void ShowMoneyBoxAnim();
    /// Counts any label up in the boxes' own short form, and then refreshes the boxes.
    void PlayAnimIncreaseNumber(Label& label, int from, int to, int step, float duration);
    /// Does nothing until the shop is unlocked.
    void EnableButtons();
    void DisableButtons();
    /// Of the whole display, whether its boxes are shown or not.
    void SetOpacity(float alpha);

    /// Scatters that many icons from the middle of the screen, flies them to the box and counts up.
    void PlayBonusGoldAnim(int nGolds);
    void PlayBonusDiamondAnim(int nDiamonds);

private:
    struct Box {
        Handle<Node> node;
        Handle<Label> text;
        /// Where flying icons land.
        Handle<Node> icon;
        Handle<Node> btnAdd;
        Template flyingIcon;
        std::string landingSound;
        /// The total at the last refresh.
        int shown = 0;

        void Describe(Fields& fields);
    };

    void OnCreated() override;
    void OnSceneLoaded();
    void AddGoldOnClick();
    void AddDiamondOnClick();
    void SetBoxesActive(bool active);
    int TotalOf(const Box& box) const;
    Routine CountUpLabel(Handle<Label> label, int from, int to, int step, float seconds);
    Routine CountUpBox(Box* box, float seconds);
    Routine FlyIcons(Box* box, int count);

    Box _gold;
    Box _diamond;
};

} // namespace vex
