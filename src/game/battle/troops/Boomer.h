#pragma once

#include "engine/scene/Template.h"
#include "game/battle/troops/Troop.h"

namespace vex {

/// When he has fallen his bomb goes off. The blast takes him off the field.
class Boomer : public Troop {
public:
    void Describe(Fields& fields) override;

private:
    void OnCompleteDead() override;
    void Explode();

    Template _effectBombExplode;
};

} // namespace vex
