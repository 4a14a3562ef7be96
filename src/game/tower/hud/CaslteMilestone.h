#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"

namespace vex {

/// The top bar's row of dots, one for each castle. It is empty until `Init`.
class CaslteMilestone : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(int nCastles);
    /// Lights the next dot, if there is one.
    void NextMilestone();
    /// How many are lit.
    int Value() const { return _value; }

private:
    Template _objectMilestone;
    Sprite _imgOn;
    std::vector<Handle<Node>> _milestones;
    int _value = 0;
};

} // namespace vex
