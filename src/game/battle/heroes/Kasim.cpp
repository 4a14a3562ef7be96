/*
 * The skill runs as a routine that calls the clones one by one, and each is kept in a list so that
 * Kasim's death can end it too.
 */
#include "game/battle/heroes/Kasim.h"

#include "engine/core/Random.h"
#include "game/battle/heroes/KasimClone.h"

namespace vex {

namespace {

constexpr int kClones = 3;
constexpr float kGapStep = 0.01f;

} // namespace

VEX_COMPONENT(Kasim);

void Kasim::Describe(Fields& fields) {
    Hero::Describe(fields);
    fields("skillTime", _skillTime);
}

void Kasim::Die() {
    Hero::Die();
    // The list is not trimmed between skills, so clones that are gone must be skipped.
    for (Unit* clone : _clones)
        if (clone)
            clone->Die();
}

void Kasim::Skill() {
    _skillRoutine = StartRoutine(CallClones());
}

Routine Kasim::CallClones() {
    for (int called = 0; called < kClones; ++called) {
        auto& clone = CreateSkill(Position() + Vec2(0, Random::Range(-2, 2))).Require<KasimClone>();
        clone.InitFromConfig();
        clone.SetTimeDestroy(_skillTime);
        _clones.emplace_back(&clone);
        // The upper bound is exclusive, so the gap is 0.01 to 0.03 seconds.
        co_await Seconds(static_cast<float>(Random::Range(1, 4)) * kGapStep);
    }
}

} // namespace vex
