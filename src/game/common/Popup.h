#pragma once

#include "game/common/PopupManager.h"

namespace vex {

/// The base of a popup's component, on the popup's top node. A subclass that overrides `Describe`
/// calls this one's, which declares the handler `CloseOnClick`.
class Popup : public Component {
public:
    void Describe(Fields& fields) override;

    /// What its node is named after.
    PopupType Type() const;
    /// Through `MainController`, which saves.
    void Close();
    /// The click's sound, then `Close`.
    virtual void CloseOnClick();

protected:
    /// What the popup is being opened with, or `T{}` if that is no `T`. Read it in `OnEnabled`.
    template <class T>
    static T Data() {
        const T* data = std::get_if<T>(&PopupManager::popupData);
        return data ? *data : T{};
    }
    /// Hides the popup and opens it with `data`, so that `OnEnabled` runs again. Nothing drains.
    void Reopen(PopupData data);
    /// Gives way to the popup `next`, opened with the queue's first entry; closes if there is none.
    template <class Queue>
    void CloseOrShowNext(PopupType next, Queue& queue) {
        if (queue.empty()) {
            Close();
            return;
        }
        PopupData entry = std::move(queue.front());
        queue.pop_front();
        GiveWayTo(next, std::move(entry));
    }

private:
    void GiveWayTo(PopupType next, PopupData data);
};

} // namespace vex
