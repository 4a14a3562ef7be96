#pragma once

#include "game/common/Popup.h"

namespace vex {

class BarrackTutorial;
class Button;
class RecyclingList;

/// The drawer of the troops that wait outside the camp. It lists `MainModel::barrackData`, and
/// deploys, merges and arranges them. The camp above it stays in play.
class PopupBarrack : public Popup {
public:
    void Describe(Fields& fields) override;

    // What the cards call; `index` is a place in the barrack.

    void ItemOnClick(int index);
    /// Selects the card and starts its deploy.
    void DeployOnDrag(int index);
    void CancelDeployOnClick();
    /// The buttons rest while a card is held or the tutorial shows its first step.
    void DisableButtons();
    void EnableButtons();

    /// Step 1 shows how to deploy, step 2 how to scroll.
    void PlayTutorial(int step);
    void StopTutorial(int step);

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

    void MergeAllOnClick();
    void DeployOnClick();
    void AutoAdjustOnClick();
    void NextStepTutorial();

    /// Lists the barrack anew, with no card selected.
    void Display();
    void FillCell(Node& cell, int index);
    void DecorateCell(Node& cell, int index) const;
    /// Brings the cards' marks and frames, the camp's highlights and the buttons up to date.
    void Refresh();
    void RefreshButtons();
    void DeploySelected();
    Routine PlayTutorialSelectItem();
    void ShowHowToDeploy();
    void EndTutorial();

    Handle<RecyclingList> _scroller;
    /// Carries a card above the list.
    Handle<Node> _parentTransformMove;
    /// Shown in place of the cards when there are none.
    Handle<Node> _emptyNote;
    Handle<Button> _btnDeploy;
    Handle<Button> _btnCancelDeploy;
    Handle<Button> _btnMerge;
    Handle<Node> _btnMergeNoti;
    Handle<Button> _btnClose;
    Handle<Button> _btnCloseRed;
    /// Leaves only the merge button usable.
    Handle<Node> _maskMerge;
    Handle<BarrackTutorial> _tutorial;

    /// A place in the barrack, since cells are reused; -1 for none.
    int _selectedIndex = -1;
    bool _buttonsEnabled = true;
    /// 0 outside the tutorial.
    int _tutorialStep = 0;
};

} // namespace vex
