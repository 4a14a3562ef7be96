#pragma once

#include "engine/scene/Component.h"

namespace vex {

class Image;

/// What the rows of the mission list share: a background, a claim button and a tick.
class MissionRow : public Component {
public:
    enum class State { InProgress, Completed, Claimed };

    void Describe(Fields& fields) override;
    State GetState() const { return _state; }

protected:
    /// The button stays shown until the row is claimed; whether it can be pressed is the
    /// subclass's.
    void SetState(State state);
    virtual void ClaimOnClick() = 0;

    Handle<Node> _btnClaim;

private:
    Handle<Image> _bg;
    Handle<Node> _iconTick;
    State _state = State::InProgress;
};

} // namespace vex
