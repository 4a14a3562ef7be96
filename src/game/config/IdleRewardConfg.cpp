/*
 * Binds the idle reward settings to their keys through `Fields`; each key is spelled exactly like
 * its member.
 */
#include "game/config/IdleRewardConfg.h"

#include "engine/core/Fields.h"

namespace vex {

void IdleRewardConfg::Describe(Fields& fields) {
    fields("gold", gold);
    fields("diamond", diamond);
    fields("timeActiveDiamond", timeActiveDiamond);
    fields("goldDisplayAnimFull", goldDisplayAnimFull);
    fields("goldDisplayAnimMax", goldDisplayAnimMax);
}

} // namespace vex
