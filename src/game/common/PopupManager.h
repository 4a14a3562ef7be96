#pragma once

#include "engine/animation/Tween.h"
#include "engine/core/RunValue.h"
#include "engine/scene/Component.h"
#include "game/hubs/PopupData.h"

namespace vex {

struct PopupStyle;

/// Shows and hides a scene's popups when either hub asks. A scene gets it by including the
/// template `common/popups`; the home scene also gives it `camp`, `mainUI` and `bg`.
///
/// A popup is built at its first opening from the template that `PopupStyle.cpp` names, and then
/// kept as a child named like its `PopupType`. One that must exist earlier is listed in the scene
/// as an inactive child of that name. Its node "content" is what grows and shrinks.
class PopupManager : public Component {
public:
    /// What the last popup was opened with: set before its hooks run, cleared by any closing.
    static inline PopupData& popupData = RunValue();

    /// The current scene's manager, or null.
    static PopupManager* Instance() { return _instance; }
    /// How many of the manager's children are active, whatever they are, and how many are held
    /// back; 0 without a manager.
    static int nPopupOpening();
    /// Gives the "+" buttons and the merge hint back, unless a popup or a tutorial still shows.
    static void RestoreControls();

    void Describe(Fields& fields) override;

    /// Screens go through a hub instead. Opening an open popup raises it but runs no hook.
    void OpenPopup(PopupType type, const PopupData& data);
    void ClosePopup(PopupType type);
    /// Keeps back the popups asked for in the next `seconds`, so that a celebration on the board
    /// is seen before a popup covers it; then opens them in the order they were asked for.
    void HoldOpenings(float seconds);
    /// The popup's node, open or not; null until it has been built.
    Node* Find(PopupType type) const;

private:
    void OnCreated() override;
    void OnDestroyed() override { popupData = {}; }

    Node& FindOrBuild(const PopupStyle& style);
    void AnimateOpening(const PopupStyle& style, Node& content);
    void SlideIn(Node& content);
    void SlideOut(const PopupStyle& style, Node& popup);
    void ShowMainUI(bool shown);
    void FinishClosing(const PopupStyle& style);
    void OpenHeld();

    static inline Handle<PopupManager>& _instance = RunValue();

    Handle<Node> _blockInput;
    /// What makes room for the barrack: the first two move up and the third fades.
    Handle<Node> _camp;
    Handle<Node> _bg;
    Handle<Node> _mainUI;

    Tween _hold;
    std::vector<std::pair<PopupType, PopupData>> _held;
};

} // namespace vex
