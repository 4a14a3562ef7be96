/*
 * Works out the kind of each attack from a running count and two flags, one for power mode and one
 * for an ultimate still owed.
 */
#include "game/battle/boss/BossCycle.h"

#include <utility>

namespace vex {

namespace {

constexpr int kStrongPeriod = 4;
constexpr int kUltimatePeriod = 12;

} // namespace

void BossCycle::Empower() {
    // `exchange` returns the old value, so only the first call makes an ultimate owed.
    if (!std::exchange(_onPower, true))
        _triggerSuperAttack = true;
}

BossCycle::Blow BossCycle::Begin() {
    ++_nAttacks;
    return Current();
}

BossCycle::Blow BossCycle::Land() {
    const Blow blow = Current();
    if (blow == Blow::Ultimate)
        _triggerSuperAttack = false;
    return blow;
}

BossCycle::Blow BossCycle::Current() const {
    if (_nAttacks % kStrongPeriod != 0)
        return Blow::Normal;
    // If power mode starts before attack 6, attack 8 is the owed ultimate, 12 the periodic one and
    // 16 a strong one again.
    const bool isDue = _onPower && _nAttacks % kUltimatePeriod == 0;
    return isDue || _triggerSuperAttack ? Blow::Ultimate : Blow::Strong;
}

} // namespace vex
