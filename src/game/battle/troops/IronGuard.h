#pragma once

#include "game/battle/troops/Infantry.h"

namespace vex {

/// His team skill makes him immortal until it expires.
class IronGuard : public Infantry {
public:
    void Describe(Fields& fields) override;

private:
    void OnCompleteSkill() override;
    void ExpireSkillTeamate(const std::string& unitClass) override;
    void OnEnd() override;
    void SetShielded(bool shielded);

    Handle<Node> _effectShield;
};

} // namespace vex
