#pragma once

#include "engine/scene/Component.h"

namespace vex {

class Label;

/// A label that shows a wait while it is on the screen. The wait itself is kept by the model, so
/// several labels may show the same one.
class Countdown : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    explicit Countdown(std::string freeText) : _freeText(std::move(freeText)) {}

    /// Brings the model up to date and gives the seconds left.
    virtual int CatchUp() = 0;
    /// The wait has just ended, or was over when the label appeared.
    virtual void OnAvailable() = 0;

    void OnDisplay();
    void OnDisabled() override { CatchUp(); }

private:
    void OnEnabled() override;
    void OnApplicationPause(bool) override { OnDisabled(); }
    Routine ICountTime();

    /// Without one it only keeps the model up to date.
    Handle<Label> _textCount;
    std::string _freeText;
    bool _isFree = false;
};

} // namespace vex
