/*
 * Adds chain lightning to a straight shot. Without a call to `Spread` before the hit, the ball
 * ends like its base class, with no leaps and no second sound.
 */
#include "game/battle/projectiles/ThunderBall.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Numbers.h"
#include "engine/core/Random.h"
#include "game/battle/BattleField.h"
#include "game/battle/projectiles/LobAim.h"
#include "game/battle/projectiles/ThunderChain.h"
#include "game/battle/unit/Unit.h"

namespace vex {
namespace {

constexpr int kLeaps = 3;
constexpr float kSpreadSoundChance = 0.7f;

} // namespace

VEX_COMPONENT(ThunderBall);

void ThunderBall::Describe(Fields& fields) {
    StraightProjectile::Describe(fields);
    fields("objectThunderChain", _objectThunderChain);
    fields("audioSpreadHit", _audioSpreadHit);
}

void ThunderBall::OnHit(Unit& unit) {
    StraightProjectile::OnHit(unit);
    if (!_damageSpread)
        return;
    ChainFrom(unit);
    if (Random::Looks().Value() < kSpreadSoundChance)
        _audioSpreadHit->PlayOneShot();
}

void ThunderBall::ChainFrom(Unit& first) {
    // A copy: a leap that kills takes its victim off the field's list.
    UnitList candidates = BattleField::Instance->UnitsOf(_targetTeam);
    // The unit just hit must not be drawn again. If its death has already taken it off the list,
    // this does nothing.
    std::erase(candidates, &first);

    Vec2 from = first.Position() + kAimOffset;
    // With only two others on the field there are two leaps.
    for (int leap = 0; leap < kLeaps && !candidates.empty(); ++leap) {
        const auto drawn = candidates.begin() + Random::Range(0, Count(candidates));
        Unit& next = **drawn;
        // Erased before the next draw, so nobody is struck twice. `next` refers to the unit
        // itself, not to its place in the list, and stays valid.
        candidates.erase(drawn);
        const Vec2 to = next.Position() + kAimOffset;
        _objectThunderChain.InstantiateAt<ThunderChain>(from).Lighten(from, to);
        next.GetDamage(*_damageSpread);
        // The next bolt starts at the unit just struck.
        from = to;
    }
}

} // namespace vex
