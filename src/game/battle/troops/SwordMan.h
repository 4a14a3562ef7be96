#pragma once

#include "game/battle/troops/Infantry.h"

namespace vex {

/// His team skill is a rush: until it expires he runs faster and strikes twice as often.
class SwordMan : public Infantry {
public:
    void Describe(Fields& fields) override;

private:
    void OnCompleteSkill() override;
    void ExpireSkillTeamate(const std::string& unitClass) override;

    float _speedRush = 2;
};

} // namespace vex
